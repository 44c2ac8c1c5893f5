#pragma once
// One award row of the settlement: the material's or chest's icon, its count and a "+n" label
// over a part that pulses while the count grows.
//
// ShowAnimNumber(old, new, duration, delay) stops the row's running count-up, hides the label and
// sets it to "+{new-old}", waits `delay` seconds of game time, then shows the label, sets the pulse
// part's scale to 1.5 and pulses it from 1.5 to 1.3 in 0.1 s (new - old) times; after each pulse
// the count grows by one (with the sound "awardget"); after the last the scale returns to 1 in
// 0.3 s. `duration` is not used: the pulses set the pace.
//
// StopAnim(true) cuts a count-up short and shows where it was going (final count, label, scale 1);
// nothing of the cut count-up runs later.
//
// Template fields: "ImgIcon" (Image), "TxtNum" (Text), "TxtAddNum" (Text), "RtAnim" (RectTransform).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
class TemplateFields;
}  // namespace engine

class SettlementAwardItem : public engine::Component {
public:
    static constexpr float AnimTimeOpen = 0.0f;
    static constexpr float AnimTimeClose = 0.3f;       // seconds: the pulse part back to scale 1
    static constexpr float delayTimeOneNumber = 0.1f;  // seconds: one pulse, one more in the count
    static constexpr float kPulseFrom = 1.5f, kPulseTo = 1.3f;

    SettlementAwardItem() = default;

    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::Text> TxtNum;
    engine::Ref<engine::Text> TxtAddNum;
    engine::Ref<engine::RectTransform> RtAnim;

    // The icon (none leaves it empty) and its sprite name (kept for the run report).
    void SetIcon(std::shared_ptr<engine::Sprite> sprite, const std::string& name);
    void SetNum(int num);
    void ShowAnimNumber(int oldNum, int newNum, float duration, float delay);
    // Ends a running or waiting count-up; with `finish` its final state is shown at once.
    void StopAnim(bool finish);
    bool Counting() const { return counting_; }

    const std::string& IconName() const { return iconName_; }
    int Num() const { return num_; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "SettlementAwardItem"; }
    ENGINE_CLONEABLE(SettlementAwardItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    SettlementAwardItem(const SettlementAwardItem& other)
        : engine::Component(other), ImgIcon(other.ImgIcon), TxtNum(other.TxtNum), TxtAddNum(other.TxtAddNum), RtAnim(other.RtAnim) {}

private:
    void StartPulses();
    void SetScale(float scale);
    void ShowAddLabel(bool shown);

    // The owner of the running count-up's timer and tweens; released to stop it.
    engine::Lifetime anim_;
    std::string iconName_;
    int num_ = 0;
    int target_ = 0;
    bool counting_ = false;
};
