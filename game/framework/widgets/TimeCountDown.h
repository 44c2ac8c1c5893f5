#pragma once
// A countdown label: once a second of game time (the first tick at once) it shows the seconds left
// as "hh:mm:ss" (format 3) or "mm:ss" (any other format; minutes may pass 59) and reports them,
// until none are left; then it stops and calls its finished action. Ticks come from the global
// Scheduler and stop when the component is destroyed.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
class TemplateFields;
}  // namespace engine

class TimeCountDown : public engine::Component {
public:
    TimeCountDown() = default;

    // The label that shows the time (rich text); without one only the actions run.
    engine::Ref<engine::Text> TxtTime;

    // The time text for `seconds` (negative counts as 0).
    static std::string FormatTime(int seconds, int format);

    // Cancels a running countdown and starts this one with its first tick at once.
    void SetCountDown(int seconds, int format, std::function<void()> finished, std::function<void(int)> perSecond);
    // Stops ticking without calling finished.
    void Cancel();

    // What the label shows ("" before the first shown time).
    const std::string& ShownText() const { return shown_; }
    int SecondsLeft() const { return curtime; }
    bool Running() const { return running_; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "TimeCountDown"; }
    ENGINE_CLONEABLE(TimeCountDown)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    // A copy has the label and the format, no countdown.
    TimeCountDown(const TimeCountDown& other) : engine::Component(other), TxtTime(other.TxtTime), timeFormat(other.timeFormat) {}
    void OnDestroy() override { Cancel(); }

private:
    void Tick();
    void ShowText(const std::string& text);

    int curtime = 0;
    int timeFormat = 0;
    std::function<void()> OnFinished;
    std::function<void(int)> OnUpdateTime;
    std::string shown_;
    bool running_ = false;
};
