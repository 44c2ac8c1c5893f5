#include "board/LevelControl.h"

#include "board/ISourceDrop.h"
#include "board/LevelBoard.h"
#include "engine/system/DateTime.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "progress/PlayerData.h"
#include "resources/ResourceManager.h"
#include "units/PlayerUnit.h"
#include "units/buff/BuffManager.h"

namespace GameLogic {

namespace {
constexpr const char* kModeName = "Normal";
}

LevelControl::LevelControl(engine::GameObject* boardRoot) : LevelBoard(std::make_unique<GameLogic::LevelBoard>()) {
    LevelBoard->Init(this, boardRoot);
}

LevelControl::~LevelControl() {
    // Units and decorators must not outlive the board they point into.
    _fSMSystem.Stop();
}

int LevelControl::CurLevelID() const {
    if (!_curLevelID) _curLevelID = std::make_unique<Extend::PlayerPrefsValues::PrefsInt>(std::string(kModeName) + "_CurLevelID", kFirstLevel);
    return *_curLevelID;
}

void LevelControl::SetCurLevelID(int id) {
    CurLevelID();
    _curLevelID->SetValue(id);
}

int32_t LevelControl::Seed(int32_t newRandomSeed, int hour, int32_t levelId) {
    const uint32_t s = static_cast<uint32_t>(newRandomSeed) * 1000000u + static_cast<uint32_t>(hour) * 10000u + static_cast<uint32_t>(levelId);
    return static_cast<int32_t>(s);
}

void LevelControl::InitLevelData(std::unique_ptr<::LevelData> layout) {
    _newRandomSeed = 0;
    LevelData = std::move(layout);
    // The drop handler of the run comes with the drops.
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
    LastSeed = Seed(_newRandomSeed, engine::DateTime::Now().Hour(), id);
    Random = std::make_unique<GameRandom>(LastSeed);
    // The selection path, the step diamonds, the drops and the goal flags join with their work.
    CurDynamicBossList = LevelData ? LevelData->DynamicBossList : std::vector<DynamicBossData>{};
}

void LevelControl::ExitLevel() {
    _fSMSystem.Stop();
    Clear();
}

void LevelControl::OnEnemyKill(StuffingBase*) {}
void LevelControl::OnPlayerDie() {}

void LevelControl::Clear() {
    MessageCenter::SendMessage(MessageID::UI_CLEAN_IN_GAME);
    RoundNum = 0;
    SuccessRoundNum = 0;
    // The buffs end while their hero still lives.
    BuffManager::Instance().ClearBuff();
    LevelBoard->Clear();
    if (PlayerUnit* hero = Player) hero->Release();
    Player = nullptr;
    // Clearing the selection path and cancelling the tutorial join with their work.
    if (PlayerData* data = PlayerData::Instance()) data->AutoRecoverWeaponDurability();
    ABSystem::ResourceManager::Instance().ClearResource(EAllocType::Temp);
}

void LevelControl::Update() {
    LevelBoard->FlushRetired();
    _fSMSystem.Update();
}

}  // namespace GameLogic
