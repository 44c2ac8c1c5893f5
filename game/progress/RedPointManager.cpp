/*
 * Works out the three dots from the player data, each by the same steps: start from off, compute,
 * compare with the stored state, then store and announce a change. Material changes refresh the
 * smithy dot through the message centre, the chest dot re-arms its own delayed call, and the task
 * dot relies on being called, as the reward claim does.
 */
#include "progress/RedPointManager.h"

#include <algorithm>

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "engine/system/DateTime.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "progress/PlayerData.h"

namespace {

// Arming and cancelling both build the callback here, so the timer to remove is described by the
// same object, method and name.
Scheduler::OnScheduler ChestCall(RedPointManager* self) {
    return Scheduler::OnScheduler(self, &RedPointManager::UpdateChest, "UpdateChest");
}

}  // namespace

void RedPointManager::Initialize() {
    MessageCenter::AddListener(MessageID::UI_SOURCE_CHANGE,
                               Extend::Event::Callback<>(this, &RedPointManager::UpdateSmithy, "UpdateSmithy"));
    // The states start as false, so a dot that is off at the start sends no message.
    UpdateSmithy();
    UpdateChest();
    UpdateTaskDaily();
}

// The timer and the listener both hold this object's pointer, so both must go before it does.
void RedPointManager::OnDestroy() {
    CancelChestCall();
    MessageCenter::RemoveListener(MessageID::UI_SOURCE_CHANGE,
                                  Extend::Event::Callback<>(this, &RedPointManager::UpdateSmithy, "UpdateSmithy"));
}

void RedPointManager::CancelChestCall() { Scheduler::Instance().RemoveTimer(ChestCall(this)); }

void RedPointManager::UpdateSmithy() {
    bool state = false;
    PlayerData* player = PlayerData::Instance();
    const auto* rows = Config::ConfigManger::Instance().GetDataList<Config::EquipData>();
    if (player && rows) {
        state = std::any_of(rows->begin(), rows->end(), [&](const Config::EquipData* row) {
            // Only what the smithy lists and lets the player forge, so the dot can always be cleared.
            if (!CommonFunction::IsWeaponType(row->EquipType) || player->HasWeapon(row->ID)) return false;
            if (!CommonFunction::CheckWeaponUnlock(*row)) return false;
            // A newly unlocked weapon lights the dot even without materials; once its unlock was
            // shown, only affordable costs do.
            return !player->HasTipWeaponUnlock(row->ID) || CommonFunction::CheckSourceEnough(row->CreateList);
        });
    }
    if (state == smithyState_) return;
    // Stored before sending, so a listener that reads SmithyState sees the new value.
    smithyState_ = state;
    MessageCenter::SendMessage(MessageID::REDPOINT_SMITHY);
}

void RedPointManager::UpdateChest() {
    bool state = false;
    // Runs before the queue is looked at, so an emptied queue also drops the old call.
    CancelChestCall();
    if (const PlayerData* player = PlayerData::Instance(); player && !player->ChestRecord().ChestOpenTimeList.empty()) {
        const engine::DateTime first = player->FirstChestOpenTime();
        const engine::DateTime now = engine::DateTime::Now();
        state = first <= now;
        // With the head chest due at 12:00:30 and now 12:00:00, the call comes after 30 seconds
        // and recomputes everything from the clock.
        if (!state) Scheduler::Instance().AddTimer(static_cast<float>((first - now).TotalSeconds()), false, ChestCall(this));
    }
    if (state == chestState_) return;
    chestState_ = state;
    MessageCenter::SendMessage(MessageID::REDPOINT_CHEST);
}

void RedPointManager::UpdateTaskDaily() {
    bool state = false;
    if (PlayerData* player = PlayerData::Instance()) {
        const auto& list = player->DailyTaskList();
        state = std::any_of(list.begin(), list.end(), [](const auto& e) { return e.second == ETaskState::Unclaimed; });
    }
    if (state == TaskDailyState) return;
    TaskDailyState = state;
    MessageCenter::SendMessage(MessageID::REDPOINT_INN);
}
