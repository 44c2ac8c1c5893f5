#pragma once
// The main-line guide screen (Top canvas, may be opened while open): [guide id] shows the guide's
// next step, [guide id, step] that step; without arguments it only shows the screen and starts
// the input lock. Each guide's object is made once from the screen template named after its
// GuideLineID name (Persistent) under "Content" and kept in guideDic; switching guides hides the
// old one's object and starts the new one afresh.
//
// Failures: a missing template logs "未知预设" and the name, an unknown id or wrong argument kinds
// log "不存在的引导"; the screen closes and the progress is unchanged.
//
// The backdrop's button: without a lit control, or with one whose touch rule is not LightValid,
// a touch closes the shown step; under LightValid only the lit control moves the guide on.
#include <map>

#include "engine/core/Ref.h"
#include "tutorial/GuideLineID.h"
#include "tutorial/MainLineGuideUIBase.h"

namespace engine {
class Image;
}
class GuideLineBase;
class GuideLineShaderController;
class GuideLockDelay;
class UIButton;

class MainLineGuideUI : public MainLineGuideUIBase {
public:
    static constexpr const char* NAME = "MainLineGuideUI";

    MainLineGuideUI() { CanOpenRepeat = true; }

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    void BtnEvnt_BGMask();
    // The backdrop image on or off (off: it neither darkens nor catches touches).
    static void SetBtnBGState(bool state);
    // Closes the shown step when the guide shown has that id.
    static void CloseGuide(GuideLineID guideid);

    // Shared with the guide components while the screen lives.
    static inline engine::Ref<GuideLineBase> curGuide;
    static inline engine::Ref<engine::Image> imgbg;
    static inline engine::Ref<GuideLineShaderController> BGShaderControl;
    static inline engine::Ref<engine::GameObject> ObjFinger;
    static inline engine::Ref<GuideLockDelay> lockDelay;

    const std::map<int, engine::Ref<GuideLineBase>>& GuideDic() const { return guideDic; }

private:
    // The guide's component, made from its template on first use; nullptr (logged, screen closed)
    // when the template is missing.
    GuideLineBase* GuideOf(int id);

    engine::Ref<UIButton> Btn_BGMask;
    std::map<int, engine::Ref<GuideLineBase>> guideDic;
};
