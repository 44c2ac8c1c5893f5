/*
 * Carries a level from its layout to its end and keeps the stored progress between levels.
 * InitLevelData takes the layout and zeroes the attempt counter; LevelStart resets the run's state
 * and seeds the generator from that counter; Update then drives the board, the drops and the state
 * machine. A run ends through OnPlayerDie or OnLevelComplete, which raise the counter, tell the
 * drops and the step diamonds, and then switch the machine's state. Goal flags gather in
 * GoalCompleteState and reach the settings in UnlockNextLv, where the mere presence of a level's
 * key marks it as unlocked.
 */
#include "board/LevelControl.h"

#include "board/ISourceDrop.h"
#include "board/LevelBoard.h"
#include "board/SourceDropHandler.h"
#include "engine/core/Time.h"
#include "board/PathSeam.h"
#include "board/StepDiamondManager.h"
#include "engine/system/DateTime.h"
#include "engine/system/Settings.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "progress/PlayerData.h"
#include "resources/ResourceManager.h"
#include "units/Boss.h"
#include "units/ChestUnit.h"
#include "units/PlayerUnit.h"
#include "units/buff/BuffManager.h"
#include "Config/MonsterData.h"
#include "Config/ChestData.h"
#include "tutorial/GuideManager.h"

namespace GameLogic {

namespace {
constexpr const char* kModeName = "Normal";
}

const char* LevelModeName(ELevelMode mode) { return mode == ELevelMode::Normal ? kModeName : "?"; }

int LevelControl::LocalHour() { return engine::DateTime::Now().Hour(); }

LevelControl::LevelControl(engine::GameObject* boardRoot) : LevelBoard(std::make_unique<GameLogic::LevelBoard>()) {
    LevelBoard->Init(this, boardRoot);
    // Held as the concrete type until the callback is set, since SourceDrop exposes only the
    // interface. The callback reads Player at call time, so it follows the hero from level to
    // level and answers false while there is none.
    auto drops = std::make_unique<SourceDropHandler>();
    // No drop lands on a cell the hero's run still holds (or on a dead hero's cell).
    drops->IsOnAttackPath = [this](NodeIndex index) { return Player && Player->KeepsCell(index); };
    SourceDrop = std::move(drops);
}

// The cast gives null both for an empty SourceDrop and for a handler of another kind.
SourceDropHandler* LevelControl::DropHandler() const { return dynamic_cast<SourceDropHandler*>(SourceDrop.get()); }

LevelControl::~LevelControl() {
    // Units and decorators must not outlive the board they point into.
    _fSMSystem.Stop();
}

int LevelControl::CurLevelID() const {
    if (!_curLevelID) _curLevelID = std::make_unique<Extend::PlayerPrefsValues::PrefsInt>(std::string(kModeName) + "_CurLevelID", kFirstLevel);
    return *_curLevelID;
}

void LevelControl::SetCurLevelID(int id) {
    // Called for its side effect: it makes _curLevelID, which the next line dereferences.
    CurLevelID();
    _curLevelID->SetValue(id);
}

int32_t LevelControl::Seed(int32_t newRandomSeed, int hour, int32_t levelId) {
    // Unsigned arithmetic, so a large counter wraps instead of overflowing. Hours reach 23 and
    // level ids 90, so the parts do not overlap: counter 1, hour 14 and level 25 give 1140025.
    const uint32_t s = static_cast<uint32_t>(newRandomSeed) * 1000000u + static_cast<uint32_t>(hour) * 10000u + static_cast<uint32_t>(levelId);
    return static_cast<int32_t>(s);
}

void LevelControl::InitLevelData(std::unique_ptr<::LevelData> layout) {
    _newRandomSeed = 0;
    LevelData = std::move(layout);
    // Cleared even without a layout, so no colours of the previous level remain. The cast below
    // goes by number and holds only while both enums number the colours alike.
    AvailableColors.clear();
    if (LevelData)
        for (ETileColor c : LevelData->AvailableColors) AvailableColors.push_back(static_cast<EUnitColor>(static_cast<int32_t>(c)));
}

void LevelControl::LevelStart() {
    _goalCount = 0;
    ReviveCount = 0;
    IsRevive = false;
    IsGoalComplete = false;
    IsLevelComplete = false;
    RoundNum = 0;
    SuccessRoundNum = 0;
    const int32_t id = LevelData ? LevelData->ID : 0;
    // A boss released in the middle of its show must not hold the next level's attack.
    IsShowingSpecialPerformance = false;
    CurPickChestID = 0;
    HaulAdded = false;
    // The same level and attempt get the same seed whenever the local hour is the same.
    LastSeed = Seed(_newRandomSeed, LocalHour(), id);
    Random = std::make_unique<GameRandom>(LastSeed);
    PathSeam::SetController(this);
    StepDiamondManager::Instance().OnLevelStart();
    if (SourceDrop) SourceDrop->OnLevelStart(this);
    CurDynamicBossList = LevelData ? LevelData->DynamicBossList : std::vector<DynamicBossData>{};
    // The flags stored earlier become the starting state, so SetGoalComplete can tell a goal
    // gained in this run from one already held.
    EGoalCompleteSign stored = EGoalCompleteSign::None;
    IsLevelUnlock(CurLevelID(), stored);
    GoalCompleteState = stored;
    GoalCompleteStateThisTime = EGoalCompleteSign::None;
}

std::string LevelControl::GetCompleteSignKey(int lvid) const {
    return std::string(LevelModeName(LevelMode)) + "_GoalCompleteSign_" + std::to_string(lvid);
}

bool LevelControl::IsLevelUnlock(int lvid, EGoalCompleteSign& flags) const {
    const std::string key = GetCompleteSignKey(lvid);
    if (lvid == kFirstLevel || engine::Settings::HasKey(key)) {
        // The first level counts as unlocked without a key, hence the fallback of 0.
        flags = static_cast<EGoalCompleteSign>(static_cast<uint8_t>(engine::Settings::GetInt(key, 0)));
        return true;
    }
    flags = EGoalCompleteSign::None;
    return false;
}

bool LevelControl::IsLevelUnlock(int lvid) const { return lvid == kFirstLevel || engine::Settings::HasKey(GetCompleteSignKey(lvid)); }

bool LevelControl::IsLevelPass(int lvid) const {
    EGoalCompleteSign flags = EGoalCompleteSign::None;
    // A level that was opened but never won has a key holding 0, so the Door flag is what tells a
    // pass from a mere unlock.
    return IsLevelUnlock(lvid, flags) && CommonFunction::JudgeGoalComplete(flags, EGoalCompleteSign::Door);
}

void LevelControl::SetGoalComplete(int, EGoalCompleteSign sign) {
    if (CommonFunction::JudgeGoalComplete(GoalCompleteState, sign)) return;
    GoalCompleteState = GoalCompleteState | sign;
    GoalCompleteStateThisTime = GoalCompleteStateThisTime | sign;
}

void LevelControl::OnPlayerRoundStart() {
    // Raised before the listeners run, so they see the new number, 1 in the first round.
    ++RoundNum;
    // A copy: a listener may add or remove listeners.
    const std::vector<Extend::Event::Callback<>> listeners = OnNewRound;
    for (const auto& cb : listeners)
        if (cb.Alive()) cb();
}

void LevelControl::OnPlayerAttackFinish() {
    if (IsLevelComplete) OnLevelComplete();
}

bool LevelControl::JudgePlayerAttack() {
    const std::vector<FightJudge> judges = ExtraFightJudger;
    bool ok = true;
    for (const FightJudge& j : judges) {
        if (!j.judge || !j.owner.Alive()) continue;
        // No early exit: the remaining judges are still asked after a refusal. An empty list
        // allows the attack.
        if (!j.judge()) ok = false;
    }
    return ok;
}

std::vector<ResDrop> LevelControl::CurPickSourceList() const { return SourceDrop ? SourceDrop->HaulList() : std::vector<ResDrop>{}; }

ETrans_LvState LevelControl::CurLevelState() const {
    ETrans_LvState key = ETrans_LvState::Empty;
    _fSMSystem.CurKey(key);
    return key;
}

bool LevelControl::CheckGoalComplete() { return IsGoalComplete; }

void LevelControl::OnPlayerDie() {
    if (CurLevelState() != ETrans_LvState::Play || !HasLevelState()) {
        MDebug::LogWarning("the hero's death outside Play is ignored");
        return;
    }
    // Starting the same level again without InitLevelData then uses a seed 1000000 higher, not the
    // same numbers.
    ++_newRandomSeed;
    StepDiamondManager::Instance().OnLevelEnd();
    if (SourceDrop) SourceDrop->OnLevelEnd();
    _fSMSystem.PerformTransition(ETrans_LvState::Failed);
}

void LevelControl::OnLevelComplete() {
    ++_newRandomSeed;
    StepDiamondManager::Instance().OnLevelEnd();
    if (SourceDrop) SourceDrop->OnLevelEnd();
    // Comes last, so the drops and the step diamonds have been told of the end before the state
    // changes.
    _fSMSystem.PerformTransition(ETrans_LvState::CollectSource);
}

bool LevelControl::Revive() {
    if (CurLevelState() != ETrans_LvState::Failed || !HasLevelState()) {
        MDebug::LogWarning("a revive outside Failed is ignored");
        return false;
    }
    ++ReviveCount;
    IsRevive = true;
    return true;
}

void LevelControl::UnlockNextLv() {
    const int cur = CurLevelID();
    engine::Settings::SetInt(GetCompleteSignKey(cur), static_cast<int>(GoalCompleteState));
    if (cur < kLastLevel) {
        const int next = cur + 1;
        // An existing key means the next level was opened before: replaying level 5 with 6 open
        // changes neither the current level nor the flags of 6.
        if (next != kFirstLevel && !engine::Settings::HasKey(GetCompleteSignKey(next))) {
            SetCurLevelID(next);
            engine::Settings::SetInt(GetCompleteSignKey(next), 0);
        }
    }
    // The pass is kept at once, not only at the next pause or quit.
    engine::Settings::Save();
}

void LevelControl::SetToNextLvID() {
    const int cur = CurLevelID();
    // Level 12 goes to 13 and level 90 to 3; an id above the last level also goes to 3.
    SetCurLevelID(cur >= kLastLevel ? kRestartLevelAfterLast : cur + 1);
}

void LevelControl::ExitLevel() {
    // Stopped first, so no state keeps running on a board that Clear has emptied.
    _fSMSystem.Stop();
    Clear();
}

void LevelControl::OnEnemyKill(StuffingBase*) {}

void LevelControl::Clear() {
    MessageCenter::SendMessage(MessageID::UI_CLEAN_IN_GAME);
    RoundNum = 0;
    SuccessRoundNum = 0;
    // The buffs end while their hero still lives.
    BuffManager::Instance().ClearBuff();
    LevelBoard->Clear();
    if (PlayerUnit* hero = Player) hero->Release();
    Player = nullptr;
    PathSeam::Clear();
    GuideManager::Instance().GuideCancel();
    if (PlayerData* data = PlayerData::Instance()) data->AutoRecoverWeaponDurability();
    ABSystem::ResourceManager::Instance().ClearResource(EAllocType::Temp);
}

void LevelControl::Update() {
    LevelBoard->FlushRetired();
    // The timed update exists only on the concrete handler and runs before the machine; the
    // interface's own Update follows after it.
    if (SourceDropHandler* drops = DropHandler()) drops->Update(engine::Time::DeltaTime());
    _fSMSystem.Update();
    if (SourceDrop) SourceDrop->Update();
}

}  // namespace GameLogic
