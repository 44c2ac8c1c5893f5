/*
 * Turns one repeating Scheduler timer into a count that a label shows and callbacks follow.
 * SetCountDown stores the settings, registers the timer and runs the first Tick itself; later
 * ticks come from the Scheduler until Cancel is called or a tick finds nothing left. running_ is
 * true while the timer is registered, so the two must change together.
 */
#include "framework/widgets/TimeCountDown.h"

#include <cstdio>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "framework/messaging/Scheduler.h"

namespace {
Extend::Event::Callback<> TickOf(TimeCountDown* self, void (TimeCountDown::*tick)()) { return {self, tick, "Tick"}; }
}  // namespace

std::string TimeCountDown::FormatTime(int seconds, int format) {
    const int s = seconds < 0 ? 0 : seconds;
    char buf[32];
    // 3725 seconds give "01:02:05" in format 3 and "62:05" in any other.
    if (format == 3) {
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    } else {
        std::snprintf(buf, sizeof buf, "%02d:%02d", s / 60, s % 60);
    }
    return buf;
}

void TimeCountDown::SetCountDown(int seconds, int format, std::function<void()> finished, std::function<void(int)> perSecond) {
    Cancel();
    curtime = seconds;
    timeFormat = format;
    OnFinished = std::move(finished);
    OnUpdateTime = std::move(perSecond);
    // Must be set before Tick, which returns at once while it is false.
    running_ = true;
    Scheduler::Instance().AddTimer(1.0f, true, TickOf(this, &TimeCountDown::Tick));
    // With seconds at 0 or less this first tick already ends the countdown, so finished runs
    // before SetCountDown returns.
    Tick();
}

void TimeCountDown::Cancel() {
    if (!running_) return;
    running_ = false;
    Scheduler::Instance().RemoveTimer(TickOf(this, &TimeCountDown::Tick));
}

void TimeCountDown::Tick() {
    if (!running_) return;
    // The count drops before the callbacks run, so a callback may start a new countdown.
    const int left = curtime--;
    if (left <= 0) {
        Cancel();
        // The local copy keeps the callable alive while it runs, even if it starts a new countdown
        // that replaces OnFinished.
        if (auto finished = OnFinished) finished();
        return;
    }
    ShowText(FormatTime(left, timeFormat));
    if (auto perSecond = OnUpdateTime) perSecond(left);
}

void TimeCountDown::ShowText(const std::string& text) {
    shown_ = text;
    if (engine::Text* label = TxtTime.Get()) label->SetText(text);
}

void TimeCountDown::ReadFields(const engine::TemplateFields& fields) {
    if (engine::Text* t = fields.ComponentAs<engine::Text>("TxtTime")) TxtTime = t;
    timeFormat = fields.Int("timeFormat", timeFormat);
}

void TimeCountDown::RemapReferences(const engine::CloneContext& ctx) { TxtTime = ctx.Map(TxtTime); }
