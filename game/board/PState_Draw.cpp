/*
 * Turns the fight button and weapon messages into moves of the round machine while the player
 * draws. Enter gives the hero to PathSeam and registers the listeners, and Update lets PathSeam
 * follow the touches. StartFight chooses between attacking, a notice and the skip question; both
 * the direct attack and the confirmed skip go through StartAttack. The listeners and the pending
 * answer hang on _enterLife, which Exit ends.
 */
#include "board/PState_Draw.h"

#include <climits>
#include <string>

#include "board/HeroAttackSeam.h"
#include "board/LevelControl.h"
#include "board/PathSeam.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "screens/HintManager.h"

namespace GameLogic {

namespace {
// Button captions: "confirm" and "never mind".
constexpr const char* kYes = "确定";
constexpr const char* kNo = "算了";
// Each box says once per run what it asked (the in-level display is not built yet).
void WarnOnce(bool& warned, const char* text) {
    if (warned) return;
    warned = true;
    MDebug::LogWarning(std::string("message box: ") + text);
}
bool g_noTargetWarned = false, g_skipWarned = false;
}  // namespace

void PState_Draw::Enter() {
    ++_entries;
    _enterLife.Release();
    // A missing level control clears the hero in PathSeam instead of leaving the one from before.
    PathSeam::SetPlayer(_lvCont ? _lvCont->Player : nullptr);
    MessageCenter::AddListener(MessageID::BOARD_START_FIGHT,
                               Extend::Event::Callback<>(this, "StartFight", [this] { StartFight(); }).Under(_enterLife.Life()));
    MessageCenter::AddListener(MessageID::BOARD_USE_EQUIPMENT, Extend::Event::Callback<uint32_t>(this, "UseEquipment", [this](uint32_t id) {
                                                                   UseEquipment(id);
                                                               }).Under(_enterLife.Life()));
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_FIGHT, true);
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, true);
}

void PState_Draw::UseEquipment(uint32_t equipmentId) {
    if (!IsCurrent()) return;
    // The weapon id doubles as the transition key, so 101 leads to the peach sword's state. An id
    // above INT32_MAX is refused before the key is looked up.
    const auto key = static_cast<EBDTranslation>(equipmentId);
    // Only weapons with a skill state have a transition; the machine would throw on any other.
    if (equipmentId > static_cast<uint32_t>(INT32_MAX) || GetOutPutState(key) == EBDStateID::None) {
        MDebug::LogWarning(std::string(kNoSkillText) + std::to_string(equipmentId));
        return;
    }
    Perform(key);
}

void PState_Draw::Update() { PathSeam::UpdateByState(); }

void PState_Draw::Exit() {
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_FIGHT, false);
    MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_ACTSTATE_EQUIPMENT, false);
    _enterLife.Release();  // the fight listener and any pending box answer
}

void PState_Draw::StartFight() {
    if (!IsCurrent()) return;
    // The hero's own point is on the path from the start, so size 1 means no target and size 2 is
    // the shortest real attack.
    if (PathSeam::Path().size() > 1) {
        StartAttack();
        return;
    }
    if (_lvCont && _lvCont->CurLevelID() == 1) {
        WarnOnce(g_noTargetWarned, kNoTargetText);
        HintManager::Instance().ShowMessageBox(kNoTargetText, nullptr, nullptr, kYes);
        return;
    }
    WarnOnce(g_skipWarned, kSkipRoundText);
    // The answer counts only while this drawing turn is still current.
    const uint64_t entry = _entries;
    const engine::LifetimeRef life = _enterLife.Life();
    HintManager::Instance().ShowMessageBox(
        kSkipRoundText,
        [this, entry, life] {
            if (life.Alive() && IsCurrent() && _entries == entry) StartAttack();
        },
        nullptr, kYes, kNo);
}

void PState_Draw::StartAttack() {
    // A refusal by the judge changes nothing, and the player goes on drawing.
    if (!_lvCont || !_lvCont->JudgePlayerAttack()) return;
    // The hero gets the path before the callback moves the round on. After a confirmed skip this
    // path holds only his own point.
    HeroAttackSeam::SetAttackQueue(_lvCont->Player, PathSeam::Path());
    if (_onStartAttack) _onStartAttack();
}

}  // namespace GameLogic
