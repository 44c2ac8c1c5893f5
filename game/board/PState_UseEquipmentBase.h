#pragma once
// The common part of the three equipment skills of the player's turn (peach sword 101, treasured
// sword 102, shovel 103), each an inner state of the player's turn entered from the drawing state
// with the weapon id as the transition.
//
// Entry: the weapon becomes the remembered latest sword (and the hero's skin), the hero shows its
// skill-ready pose, the cancel key ("BOARD_CANCEL_USE_EQUIPMENT") is heard, the fight button works
// and "SkillTipUI" opens with the weapon's in-level text. Commit (a skill's fight starts): the tip
// closes and the bar may no longer put the weapon back. Cancel: back to drawing. Completion:
// "BOARD_COMPLETE_USE_EQUIPMENT", then the state's complete transition.
//
// Every entry has its own owner (EntryLife): its listeners, animation callbacks, timers, tweens and
// loads end when the entry exits, so nothing of an exited entry acts later. The fight listener has
// an owner of its own that ends as soon as the fight starts (a second tap does nothing).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/BDStateBase.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "progress/TaskKillData.h"

namespace Config {
class EquipData;
}

namespace GameLogic {

class AnimComp_Player;
class PlayerUnit;
class Slot;

class PState_UseEquipmentBase : public BDStateBase {
public:
    PState_UseEquipmentBase(LevelControl* lvCont, BoardFSM* fsm, uint32_t weaponId);

    void Enter() override;
    void Exit() override;
    // The commit: "SkillTipUI" closes, "BOARD_USE_EQUIPMENT_DISABLECANCEL".
    void DisableUsingItemCancel();
    // The bar put the weapon back: the tip closes, the hero idles, back to drawing.
    virtual void CancelUseEquipment(uint32_t equipmentid);
    // "BOARD_COMPLETE_USE_EQUIPMENT"(weapon id), then the complete transition.
    virtual void UseEquipmentComplete();
    // The skill's answer to the fight button (once per entry).
    virtual void StartFight() = 0;

    uint32_t WeaponId() const { return _weaponId; }
    const std::vector<TaskKillData>& KillRecords() const { return _taskKillDataList; }

protected:
    // The running entry's owner (ended at Exit and at the next Enter).
    engine::LifetimeRef EntryLife() const { return _entryLife.Life(); }
    // Hears the fight button once: the listener ends when StartFight is called through it.
    void ListenFight();
    void StopListenFight() { _fightLife.Release(); }
    // Ends the entry's owner (and the fight listener's): nothing of this entry runs afterwards.
    void EndEntry();
    // The weapon's durability falls by 1.
    void SpendDurability();
    // A skill hit on the piece in `slot` (none: nothing): the hit effect along `direction`, one
    // point of damage from the hero, and a kill record when the piece died of it.
    void HitSlot(Slot* slot, engine::Vector2 direction);
    // The hero plays `name` once (looping when `loop`): `onAttack` at each "attack" event and
    // `onComplete` at its end, both only while this entry lasts. Without the clip (or a hero's
    // player) the attack acts once at once and completes, so the skill never waits for ever.
    void PlayHeroAttack(const std::string& name, std::function<void()> onAttack, std::function<void()> onComplete, bool loop);
    // The hero's idle pose (nothing without the hero).
    void HeroIdle();
    // The hero of this entry while it has not been released (else nullptr).
    PlayerUnit* LiveHero() const { return _playerLife.Alive() ? _player : nullptr; }
    static void CloseSkillTip();

    PlayerUnit* _player = nullptr;
    AnimComp_Player* _playerAnim = nullptr;
    const Config::EquipData* _equipData = nullptr;
    std::vector<TaskKillData> _taskKillDataList;

private:
    engine::LifetimeRef _playerLife;
    uint32_t _weaponId;
    engine::Lifetime _entryLife;
    engine::Lifetime _fightLife;
};

}  // namespace GameLogic
