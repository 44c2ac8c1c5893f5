#pragma once
// The three red dots of the main menu: the smithy (a weapon the smithy can forge is newly
// unlocked or affordable), the chest pavilion (the head chest can be opened) and the inn (a task
// can be claimed; TaskDailyInnUpdate: the day's tasks were renewed and the inn not opened since).
// Each update recomputes its state and sends its message ("REDPOINT_SMITHY", "REDPOINT_CHEST",
// "REDPOINT_INN") only when the state changes. Not saved.
#include "framework/states/MonoSingleton.h"

class RedPointManager : public MonoSingleton<RedPointManager> {
public:
    // Some task of today's list is claimable.
    bool TaskDailyState = false;

    bool SmithyState() const { return smithyState_; }
    bool ChestState() const { return chestState_; }
    bool TaskDailyInnUpdate() const { return taskDailyInnUpdate_; }

    // Listens to "UI_SOURCE_CHANGE" with UpdateSmithy, then the three updates.
    void Initialize() override;
    // On when some smithy weapon (sword, shield or bow) is not owned, is unlocked, and either its
    // unlock was not shown yet or its forging costs are in stock.
    void UpdateSmithy();
    // On when the head chest's unlock time has come. When it lies ahead, one delayed call of this
    // (game time) is armed for that moment, replacing any earlier one; an empty queue arms none.
    void UpdateChest();
    // On when some task of today's list is Unclaimed.
    void UpdateTaskDaily();
    // No message.
    void SetUpdateTaskDailyInn(bool state) { taskDailyInnUpdate_ = state; }

protected:
    void OnDestroy() override;

private:
    void CancelChestCall();

    bool smithyState_ = false;
    bool chestState_ = false;
    bool taskDailyInnUpdate_ = false;
};
