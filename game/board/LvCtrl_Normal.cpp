/*
 * Runs a normal level from loading its layout to clearing it. InitFSM registers the level
 * machine's states once, InitLevelData parks the machine in Empty and loads the layout, and
 * LevelStart resets the accounting and moves to Start. Kills then arrive in OnEnemyKill, which
 * only counts and sets flags; CheckGoalComplete turns those into an open door or a finished level.
 * The layout, `_goalCount` and `_killDoor` are the state these methods share, so InitLevelData has
 * to come before LevelStart.
 */
#include "board/LvCtrl_Normal.h"

#include <charconv>

#include "Config/ChestData.h"
#include "Config/MonsterData.h"
#include "board/HeroAttackSeam.h"
#include "board/LevelBoard.h"
#include "board/LvState_CollectSource.h"
#include "board/LvState_Play.h"
#include "board/LvState_Settlement.h"
#include "board/LvState_Start.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "units/Boss.h"
#include "units/ChestUnit.h"
#include "units/StuffingBase.h"

namespace GameLogic {

namespace {
// Restarted while pickups are still uncollected, so it runs in full after the last one.
constexpr float kCollectWaitSeconds = 1.0f;
constexpr float kFailedDelaySeconds = 2.5f;
// With zero the settlement opens on the first Update after Success is entered.
constexpr float kSuccessDelaySeconds = 0.0f;
}  // namespace

// During construction a virtual call reaches this class's InitFSM, not an override further down.
LvCtrl_Normal::LvCtrl_Normal(engine::GameObject* boardRoot) : LevelControl(boardRoot) { InitFSM(); }

void LvCtrl_Normal::InitFSM() {
    _fSMSystem.AddState(ETrans_LvState::Empty, std::make_unique<LvStateBase>(this, &_fSMSystem));
    _fSMSystem.AddState(ETrans_LvState::Start, std::make_unique<LvState_Start>(this, &_fSMSystem));
    _fSMSystem.AddState(ETrans_LvState::Play, std::make_unique<LvState_Play>(this, &_fSMSystem));
    _fSMSystem.AddState(ETrans_LvState::CollectSource, std::make_unique<LvState_CollectSource>(this, &_fSMSystem, kCollectWaitSeconds));
    _fSMSystem.AddState(ETrans_LvState::Failed, std::make_unique<LvState_Failed>(this, &_fSMSystem, kFailedDelaySeconds));
    _fSMSystem.AddState(ETrans_LvState::Success, std::make_unique<LvState_Success>(this, &_fSMSystem, kSuccessDelaySeconds));
}

bool LvCtrl_Normal::InitLevelData() {
    // The machine goes to Empty first, so the state that was running is left before the layout is
    // replaced.
    _fSMSystem.PerformTransition(ETrans_LvState::Empty);
    const int id = CurLevelID();
    LevelDataResult read = ::LevelData::Load(id);
    if (!read) {
        MDebug::LogError(read.Error.empty() ? "Level " + std::to_string(id) + ": the layout cannot be read" : read.Error);
        // After a failed read the base still gets its call, with no layout, and the caller sees
        // false.
        LevelControl::InitLevelData(nullptr);
        return false;
    }
    LevelControl::InitLevelData(std::make_unique<::LevelData>(std::move(*read.Data)));
    return true;
}

// Example: " 12, 7x,,30 " is trimmed to "12, 7x,,30" and gives {12, 30}. "7x" is dropped because
// from_chars stops before its end, the empty part is skipped, and a number above 4294967295 fails
// as out of range. Duplicates collapse in the set.
std::set<uint32_t> LvCtrl_Normal::ParseGoalStuffingID(const std::string& text) {
    std::set<uint32_t> ids;
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return ids;
    const std::string trimmed = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    size_t start = 0;
    // `<=` lets a trailing comma yield one last empty part; the loop ends because start then
    // becomes size + 1.
    while (start <= trimmed.size()) {
        size_t end = trimmed.find(',', start);
        if (end == std::string::npos) end = trimmed.size();
        std::string part = trimmed.substr(start, end - start);
        const auto a = part.find_first_not_of(" \t");
        if (a != std::string::npos) {
            part = part.substr(a, part.find_last_not_of(" \t") - a + 1);
            uint32_t v = 0;
            auto r = std::from_chars(part.data(), part.data() + part.size(), v);
            if (r.ec == std::errc() && r.ptr == part.data() + part.size()) ids.insert(v);
        }
        start = end + 1;
    }
    return ids;
}

// The goal ids are parsed and the door flag cleared before Start is entered, so no state of the
// new run sees the values of the last one.
void LvCtrl_Normal::LevelStart() {
    LevelControl::LevelStart();
    _goalStuffingID = LevelData ? ParseGoalStuffingID(LevelData->GoalStuffingID) : std::set<uint32_t>{};
    _killDoor = false;
    _fSMSystem.PerformTransition(ETrans_LvState::Start);
}

void LvCtrl_Normal::ShowCollectGoal(EGoalCompleteSign) {
    // The goal's flight to the display comes with the pickups; the flag is counted all the same.
}

// Door and chest kills count whatever the goal type is, while goblins and bosses add to
// `_goalCount` only when the layout asks for them.
void LvCtrl_Normal::OnEnemyKill(StuffingBase* unit) {
    if (!unit || !LevelData) return;
    switch (unit->StuffingType) {
        case ESlotType::Goblin:
            if (LevelData->GoalType != EGoalType::Goblin) return;
            ++_goalCount;
            MessageCenter::SendMessage(MessageID::UI_GAME_GOAL_PROGRESS, _goalCount, static_cast<int>(LevelData->GoalCount));
            return;
        case ESlotType::Boss: {
            // A boss without monster data gets id 0.
            const auto* boss = dynamic_cast<Boss*>(unit);
            const uint32_t id = boss && boss->MonsterData ? boss->MonsterData->ID : 0;
            if (LevelData->GoalType == EGoalType::Boss && _goalStuffingID.count(id)) {
                ++_goalCount;
                // Progress is announced only for a normal door; the count itself rises either way.
                if (LevelData->DoorType == EDoorType::Normal)
                    MessageCenter::SendMessage(MessageID::UI_GAME_GOAL_PROGRESS, _goalCount, static_cast<int>(LevelData->GoalCount));
            }
            if (LevelData->HasSubGoal3 && id == LevelData->SubGoalBossID) {
                // The goal's flight is asked for only while the flag is not yet held, so this test
                // must come before SetGoalComplete. The chest and door flags follow the same
                // order.
                if (!CommonFunction::JudgeGoalComplete(GoalCompleteState, EGoalCompleteSign::Elite)) ShowCollectGoal(EGoalCompleteSign::Elite);
                SetGoalComplete(CurLevelID(), EGoalCompleteSign::Elite);
            }
            return;
        }
        // Only noted here; the next CheckGoalComplete turns it into IsLevelComplete and clears it.
        case ESlotType::Door: _killDoor = true; return;
        case ESlotType::Chest: {
            const auto* chest = dynamic_cast<ChestUnit*>(unit);
            CurPickChestID = chest && chest->ChestData ? chest->ChestData->ID : 0;
            if (!CommonFunction::JudgeGoalComplete(GoalCompleteState, EGoalCompleteSign::Chest)) ShowCollectGoal(EGoalCompleteSign::Chest);
            SetGoalComplete(CurLevelID(), EGoalCompleteSign::Chest);
            return;
        }
        default: return;
    }
}

// Returns whether the goal is reached, not whether the level is over; that is IsLevelComplete.
// With a GoalCount of 5, a count of 4 returns false, and 5 or an overshoot of 7 opens the door.
bool LvCtrl_Normal::CheckGoalComplete() {
    // Handled before the early return below, since a door killed after the goal was reached would
    // otherwise go unnoticed.
    if (_killDoor) {
        IsLevelComplete = true;
        _killDoor = false;
    }
    if (IsGoalComplete) return true;
    if (!LevelData || _goalCount < LevelData->GoalCount) return false;
    LevelBoard->OpenDoor();
    // From here on the early return above answers, so the door opens and the success round is
    // recorded once per reached goal.
    IsGoalComplete = true;
    SuccessRoundNum = RoundNum;
    if (!CommonFunction::JudgeGoalComplete(GoalCompleteState, EGoalCompleteSign::Door)) ShowCollectGoal(EGoalCompleteSign::Door);
    SetGoalComplete(CurLevelID(), EGoalCompleteSign::Door);
    // A boss goal behind a boss door ends the level at once, with no door kill needed.
    if (LevelData->GoalType == EGoalType::Boss && LevelData->DoorType == EDoorType::Boss) IsLevelComplete = true;
    return true;
}

void LvCtrl_Normal::OnPlayerDie() { LevelControl::OnPlayerDie(); }

void LvCtrl_Normal::OnLevelComplete() { LevelControl::OnLevelComplete(); }

// When the base refuses, neither the hero nor the machine is touched. The hero is revived before
// Play is entered, because entering Play starts the round machine.
bool LvCtrl_Normal::Revive() {
    if (!LevelControl::Revive()) return false;
    HeroAttackSeam::Revive(Player);
    _fSMSystem.PerformTransition(ETrans_LvState::Play);
    return true;
}

void LvCtrl_Normal::SetToNextLvID() { LevelControl::SetToNextLvID(); }

std::string LvCtrl_Normal::GetCompleteSignKey(int lvid) const { return LevelControl::GetCompleteSignKey(lvid); }

void LvCtrl_Normal::Clear() {
    LevelData.reset();
    LevelControl::Clear();
}

}  // namespace GameLogic
