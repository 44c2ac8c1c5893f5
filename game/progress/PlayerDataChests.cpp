// The chest queue operations of PlayerData. Unlock times are local wall-clock times.
#include <algorithm>
#include <limits>
#include <string>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "framework/states/MDebug.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "progress/PlayerData.h"
#include "progress/ProgressLinks.h"
#include "progress/ProgressMath.h"
#include "progress/RedPointManager.h"

namespace {

// The longest one speed-up shortens the head's waiting time (seconds).
constexpr int64_t kMaxSpeedUpSeconds = 600;

engine::TimeSpan Minutes(int32_t minutes) { return engine::TimeSpan(static_cast<int64_t>(minutes) * engine::TimeSpan::TicksPerMinute); }

// Whole seconds of a positive span, rounded up, so that moving by them reaches the end of it.
int64_t CeilSeconds(engine::TimeSpan span) {
    return (span.Ticks() + engine::TimeSpan::TicksPerSecond - 1) / engine::TimeSpan::TicksPerSecond;
}

void UpdateChestDot() {
    if (RedPointManager* dots = RedPointManager::Instance()) dots->UpdateChest();
}

}  // namespace

void PlayerData::AddChest(uint32_t id) {
    const engine::DateTime now = engine::DateTime::Now();
    if (chestData.LastOpenTime < now) chestData.LastOpenTime = now;
    if (const auto* row = Config::ConfigManger::Instance().GetData<Config::ChestData>(id)) {
        chestData.LastOpenTime = ProgressMath::AddClamped(chestData.LastOpenTime, Minutes(row->OpenTime));
        chestData.ChestOpenTimeList.emplace_back(id, chestData.LastOpenTime);
    }
    UpdateChestDot();
    MessageCenter::SendMessage(MessageID::UI_CHEST_NUM_CHANGE);
}

bool PlayerData::OpenChestReward(uint32_t id) {
    auto& queue = chestData.ChestOpenTimeList;
    if (queue.empty()) return false;
    if (queue.front().chestID != id) {
        MDebug::Log("位置id 和打开id不符合");
        return false;
    }
    queue.erase(queue.begin());
    UpdateChestDot();
    ProgressLinks::Analytics("ChestOpen", id);
    // The pavilion pays the contents right after this returns; the save follows in this frame.
    SaveSoon();
    return true;
}

int PlayerData::GetChestNum(uint32_t id) const {
    const auto& queue = chestData.ChestOpenTimeList;
    return static_cast<int>(std::count_if(queue.begin(), queue.end(), [id](const ChestTimeData& c) { return c.chestID == id; }));
}

engine::DateTime PlayerData::FirstChestOpenTime() const {
    const auto& queue = chestData.ChestOpenTimeList;
    return queue.empty() ? ProgressMath::MaxDateTime() : queue.front().chestOpenTime;
}

void PlayerData::ChestCDTimeReduce() {
    const auto& queue = chestData.ChestOpenTimeList;
    if (queue.empty()) return;
    const engine::TimeSpan left = queue.front().chestOpenTime - engine::DateTime::Now();
    if (left.Ticks() <= 0) return;
    // Rounded up: a head with less than the most left becomes ready, with no fraction of a second
    // left behind.
    ChestReduce(static_cast<int>(std::min(CeilSeconds(left), kMaxSpeedUpSeconds)));
}

void PlayerData::ChestReduce(int seconds) {
    MDebug::Log("加速时间 = " + std::to_string(seconds));
    const engine::TimeSpan span(-static_cast<int64_t>(seconds) * engine::TimeSpan::TicksPerSecond);
    auto& queue = chestData.ChestOpenTimeList;
    for (ChestTimeData& chest : queue) chest.chestOpenTime = ProgressMath::AddClamped(chest.chestOpenTime, span);
    if (!queue.empty()) chestData.LastOpenTime = queue.back().chestOpenTime;
    UpdateChestDot();
    MessageCenter::SendMessage(MessageID::UI_CHEST_TIME_CHANGE);
}

void PlayerData::ChestJumpTime() {
    const auto& queue = chestData.ChestOpenTimeList;
    if (queue.empty()) return;
    const engine::TimeSpan left = queue.front().chestOpenTime - engine::DateTime::Now();
    if (left.Ticks() <= 0) return;
    const int64_t seconds = CeilSeconds(left);
    ChestReduce(static_cast<int>(std::min<int64_t>(seconds, std::numeric_limits<int>::max())));
}
