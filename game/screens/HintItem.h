#pragma once
// One toast row: a background, the first words, an optional icon and the words after it. SetInfo
// fades the row in (0.1 s); the row ends on the first fixed-rate tick MAX_DISPLAY_TIME (2 s) or
// more after it was set: it fades out and rises by 200 units in 0.3 s, is hidden, and hands itself
// to its hide callback. An item that is already ending is never ended again, so it reaches its
// hide callback once per showing.
//
// Template fields: "Img_BG", "Txt_info", "Img_ItemIcon", "Txt_info2" (component references).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
class TemplateFields;
}  // namespace engine
struct HintData;

class HintItem : public engine::Component {
public:
    static constexpr float MAX_DISPLAY_TIME = 2.0f;  // seconds
    static constexpr float inAniTime = 0.1f;         // seconds
    static constexpr float outAniTime = 0.3f;        // seconds
    static constexpr float kRise = 200.0f;           // canvas units

    HintItem() = default;

    engine::Ref<engine::Image> Img_BG;
    engine::Ref<engine::Text> Txt_info;
    engine::Ref<engine::Image> Img_ItemIcon;
    engine::Ref<engine::Text> Txt_info2;

    bool isUsed = false;      // shown and counting down
    float currentTime = 0.0f;  // game time at which it was set
    bool isEnd = false;       // its end animation has started

    // Shows the hint's texts and starts the fade-in; `hideCallBack` runs when the row has left.
    void SetInfo(const HintData& data, std::function<void(HintItem*)> hideCallBack);
    // Starts the end animation unless it has started already.
    void DoEndAnimation();

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "HintItem"; }
    ENGINE_CLONEABLE(HintItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    // A copy has the references, no hint.
    HintItem(const HintItem& other)
        : engine::Component(other), Img_BG(other.Img_BG), Txt_info(other.Txt_info), Img_ItemIcon(other.Img_ItemIcon), Txt_info2(other.Txt_info2) {}
    void FixedUpdate() override;

private:
    // Fades the background, the first words and (when shown) the icon and the second words.
    void FadeAll(float alpha, float seconds);
    void OnEndAnimationComplete();

    std::function<void(HintItem*)> hideCallBack_;
};
