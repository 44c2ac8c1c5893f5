// Costs of the message bus and the timers on a busy frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Time.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"

using Extend::Event::Callback;

namespace {

struct Listener {
    long sum = 0;
    void OnHP(int hp) { sum += hp; }
    void OnTick() { ++sum; }
};

// One timer for each listener: frame timers for the even ones, time timers for the odd ones.
void AddTimers(Scheduler& scheduler, std::vector<Listener>& listeners, uint32_t frames, float seconds, bool repeat) {
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        Callback<> cb(&listeners[i], &Listener::OnTick);
        if (i % 2 == 0) {
            scheduler.AddFrame(frames, repeat, cb);
        } else {
            scheduler.AddTimer(seconds, repeat, cb);
        }
    }
}

// One send of an int to 10 listeners.
void BM_SendMessage10Listeners(benchmark::State& state) {
    MessageCenter::Clear();
    std::vector<Listener> listeners(10);
    for (auto& l : listeners) MessageCenter::AddListener(MessageID::UI_GAME_PLAYER_CHANGE_HP, {&l, &Listener::OnHP});
    int hp = 0;
    for (auto _ : state) {
        MessageCenter::SendMessage(MessageID::UI_GAME_PLAYER_CHANGE_HP, ++hp & 3);
    }
    benchmark::DoNotOptimize(listeners[0].sum);
    MessageCenter::Clear();
}
BENCHMARK(BM_SendMessage10Listeners);

// One tick with 1,000 repeating timers: half frame timers firing every tick, half time timers
// firing every tick (0 s interval), so every record is walked and called.
void BM_SchedulerTick1000Timers(benchmark::State& state) {
    engine::Time::Reset();
    Scheduler scheduler;
    std::vector<Listener> listeners(1000);
    AddTimers(scheduler, listeners, 0, 0.0f, true);
    for (auto _ : state) {
        engine::Time::BeginFrame(1.0 / 60.0);
        scheduler.Update();
    }
    benchmark::DoNotOptimize(listeners[0].sum);
    engine::Time::Reset();
}
BENCHMARK(BM_SchedulerTick1000Timers);

// One tick with 1,000 pending timers of which none is due.
void BM_SchedulerTick1000IdleTimers(benchmark::State& state) {
    engine::Time::Reset();
    Scheduler scheduler;
    std::vector<Listener> listeners(1000);
    AddTimers(scheduler, listeners, 1000000, 1.0e6f, false);
    for (auto _ : state) scheduler.Update();
    benchmark::DoNotOptimize(listeners[0].sum);
}
BENCHMARK(BM_SchedulerTick1000IdleTimers);

}  // namespace
