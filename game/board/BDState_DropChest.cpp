/*
 * Decides on entry whether a chest falls this round, then holds the phase until the fall is over.
 * TryDrop runs its checks from cheap to costly and leaves without side effects on the level until
 * a chest object exists. Only then is _hasSpawnComplete set, which makes later entries skip the
 * attempt. With nothing dropped, the first Update already completes the phase.
 */
#include "board/BDState_DropChest.h"

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "board/BDState_Boss.h"
#include "board/BoardRoot.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "units/ChestUnit.h"

namespace GameLogic {

// The ratios act as widths laid end to end. With ratios 30 and 70, a draw of 29 gives the first
// chest and 30 gives the second, since 30 is not below 30.
uint32_t BDState_DropChest::ChooseChest(const std::vector<ChestPriority>& list, int r) {
    int sum = 0;
    for (const ChestPriority& entry : list) {
        sum += entry.Ratio;
        if (r < sum) return entry.ID;
    }
    return 0;
}

void BDState_DropChest::Enter() {
    // Round 1 marks a new run, so the flag from a previous run is dropped here.
    if (_lvCont && _lvCont->RoundNum == 1) _hasSpawnComplete = false;
    else if (_hasSpawnComplete) return;
    TryDrop();
}

void BDState_DropChest::TryDrop() {
    const ::LevelData* layout = _lvCont ? _lvCont->LevelData.get() : nullptr;
    if (!layout || !layout->HasSubGoal2) return;
    if (CommonFunction::JudgeGoalComplete(_lvCont->GoalCompleteState, EGoalCompleteSign::Chest)) return;
    const DynamicChestData& chest = layout->ChestData;
    // The chest follows the same due rule as the dynamic bosses, including the count from the
    // goal's success round.
    if (!BDState_Boss::IsDue(*_lvCont, chest.AppearType, chest.RoundNum)) return;
    if (chest.ChestList.empty()) return;
    const int r = engine::Random::Range(0, 100);
    const uint32_t id = ChooseChest(chest.ChestList, r);
    // Ratios 40 and 50 add up to 90, so draws 90 to 99 end here with no chest.
    if (id == 0) {
        MDebug::LogError("宝箱掉落概率有错，和不为100：" + std::to_string(layout->ID));
        return;
    }
    // No cell can take it: no chest this round; the next round tries again.
    Slot* slot = BossDropper::PickLandingSlot(_lvCont);
    if (!slot) return;
    const auto* row = Config::ConfigManger::Instance().GetData<Config::ChestData>(id);
    if (!row) {
        MDebug::LogError("Level " + std::to_string(layout->ID) + ": chest " + std::to_string(id) + " has no ChestData row");
        return;
    }
    engine::GameObject* parent =
        _board && _board->BoardRoot && _board->BoardRoot->StuffingTrans ? _board->BoardRoot->StuffingTrans->GetGameObject() : nullptr;
    engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(row->SceneObj), parent, EAllocType::Temp);
    if (!obj) {
        MDebug::LogError("Level " + std::to_string(layout->ID) + ": chest template \"" + row->SceneObj + "\" could not be instanced");
        return;
    }
    // Set after the last early return, so a failed attempt leaves the flag false and the next
    // entry draws again.
    _hasSpawnComplete = true;
    // The board takes ownership of the unit; the pointer kept here only serves to set it up and
    // hand it to the dropper.
    ChestUnit* unit = _board->Adopt(std::make_unique<ChestUnit>());
    unit->Init(obj, _lvCont, row);
    auto dropper = std::make_unique<ChestDropper>();
    dropper->DropSource(_lvCont, unit, slot);
    _bossDropperList.push_back(std::move(dropper));
}

void BDState_DropChest::Update() {
    for (int i = static_cast<int>(_bossDropperList.size()) - 1; i >= 0; --i)
        if (_bossDropperList[i]->IsComplete) _bossDropperList.erase(_bossDropperList.begin() + i);
    if (_bossDropperList.empty()) Perform(EBDTranslation::DropChestComplete);
}

void BDState_DropChest::Exit() {
    // Unfinished falls are cancelled before the list is cleared, because clearing destroys the
    // droppers.
    for (auto& dropper : _bossDropperList)
        if (!dropper->IsComplete) dropper->Cancel();
    _bossDropperList.clear();
}

}  // namespace GameLogic
