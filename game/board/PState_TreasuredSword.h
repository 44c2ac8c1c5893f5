#pragma once
// The treasured sword (weapon 102): a dash along a straight or diagonal line from the hero. While
// aiming, each newly touched slot on such a line rebuilds the line (at most MAX_STEP - 1 = 4 cells,
// never past the touched slot): a cell off the board ends it; a cell an elite could enter (a
// goblin, or an empty cell that does not reject monsters) joins; a piece of 1 hit point joins and
// the line goes on, of 2 or more joins and ends it, of 0 ends it; any other cell is skipped. A
// touch off every line keeps the line shown. The fight button dashes the hero through the line's
// cells at `_speed` board units a second: a piece on a cell takes one point, the hero stays on
// an emptied cell and goes back to its own otherwise; then the end clip and the after-skill wait.
//
// The weapon effect "Eff_Weapon_diamond" rides on the hero while the state lasts (loaded when the
// state is entered, released or its load cancelled at the exit).
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "board/NodeIndex.h"
#include "board/PState_UseEquipmentBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace GameLogic {

class PState_TreasuredSword : public PState_UseEquipmentBase {
public:
    static constexpr uint32_t kWeaponId = 102;
    static constexpr int MAX_STEP = 5;
    static constexpr const char* EFF_NAME = "Eff_Weapon_diamond";
    static constexpr const char* kNoLineHint = "请选择一条有效路径进行攻击";

    PState_TreasuredSword(LevelControl* lvCont, BoardFSM* fsm);
    void Enter() override;
    void Update() override;
    void Exit() override;
    // The picker's judge: rebuilds the line when `slot` lies on one from the hero; whether the
    // line holds the slot. `tipIcon` is always empty.
    bool JudgeSelectFunc(Slot* slot, std::string& tipIcon);
    // "UI_GAME_CHANGE_STEP": -2 with a line to dash along, -1 without.
    void ShowFightTip(bool state);
    void StartFight() override;
    // The row's clip names with the direction's suffix ("_L" for left and right, "_U", "_D").
    static void SetAttackAnimName(EDirection dir, std::string& attackStartName, std::string& attackName, const std::string& startBase,
                                  const std::string& dashBase);
    // The next cell of the dash, or the dash's end.
    void AttackMove();

    // Offsets from the hero while aiming, the cells still ahead during the dash.
    const std::vector<NodeIndex>& AttackRange() const { return _attackRange; }
    engine::GameObject* EffectObject() const { return _effectObj.Get(); }
    bool IsEffectLoading() const { return _effectObjLoadingID != 0; }

private:
    std::vector<NodeIndex> _attackRange;
    float _speed = 16.0f;  // board units per second
    engine::TweenHandle _tweener;
    engine::Ref<engine::GameObject> _effectObj;
    uint32_t _effectObjLoadingID = 0;
};

}  // namespace GameLogic
