#pragma once
// The inn: heals the hero's missing hearts for diamonds, and lists today's daily tasks with their
// rewards (claimable first, then in progress, then claimed; by task id inside each group).
//
// A claim the task manager refuses (today's list renewed while the inn was open, a second tap)
// plays nothing, locks nothing and shows no reward screen; the list is rebuilt. An accepted claim
// blocks input for 1 s under its effect, then shows the rewards on "RewardUI" (already paid).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "progress/PlayerDataRecords.h"
#include "screens/InnUIBase.h"
#include "screens/ScreenAtlas.h"

namespace engine {
class Sprite;
}
class TaskDailyItem;
class UIDynamic;

class InnUI : public InnUIBase {
public:
    static constexpr const char* NAME = "InnUI";
    static constexpr const char* effGetReward = "UI_Eff_Renwu";
    static constexpr float efftime_getreward = 1.0f;  // seconds from a claim to the reward screen
    static constexpr float kEffRestSeconds = 1.0f;     // the heal effect's showing
    static constexpr int kMaxHP = 3;
    // Diamonds the rest costs at `hp` hearts; nothing when no price is set for that many missing.
    static std::optional<int> RestCost(int hp);
    static constexpr uint32_t kFullHeartsTextId = 6;
    static constexpr uint32_t kShortTextId = 10;

    // The named sprite of the screens' atlas while the inn is shown; nullptr otherwise.
    static std::shared_ptr<engine::Sprite> GetIconSprite(const std::string& name);
    // Today's tasks in the order shown: Unclaimed, Unlock, Finished, ascending ids in each group.
    // Ids without a task row are left out (logged).
    static std::vector<std::pair<uint32_t, ETaskState>> SortedTasks();

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    const std::vector<std::pair<uint32_t, ETaskState>>& AllDailyData() const { return allDailyData_; }
    uint32_t CurRewardTaskID() const { return curRewardTaskID_; }

    // Claims task `taskid` with the multiplier for the row object `row`.
    void GetTaskDailyReward(uint32_t taskid, int multip, engine::GameObject* row);

private:
    void BtnEvnt_Rest();
    void BtnEvnt_Close();
    void BtnEvnt_Bag();
    void UpdateRestNum();
    void UpdateTaskList();
    void UpdateTaskDailyItem(engine::GameObject* row, int dataIndex, int itemIndex);
    void AfterClaim(uint32_t taskid, int multip);
    void CheckGuide();
    void SetListScroll(bool vertical);

    static inline ScreenAtlas* iconAtlas = nullptr;

    engine::Ref<UIDynamic> content_daily;
    std::vector<std::pair<uint32_t, ETaskState>> allDailyData_;
    std::map<int, engine::Ref<TaskDailyItem>> DailyItemList;
    uint32_t curRewardTaskID_ = 0;
    engine::Ref<engine::GameObject> tempReward;
    engine::Ref<engine::GameObject> tempEffectReward;
    ScreenAtlas uiAtlas{NAME};
};
