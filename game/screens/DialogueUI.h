#pragma once
// The speech bubble (Top canvas): [0] the lines (texts), [1] optional endClose (default true),
// [2] a world position and [3] an offset (3-component vectors, given together) where the bubble
// stands; without them it stands where the template put it. Each tap on the mask shows the next
// line; past the last line FinishedCallBack runs (when set) and the screen closes. With endClose
// false the mask is off on the last line, which stays until the screen is closed from outside.
// Shown without arguments, or with arguments of other types (logged), nothing changes.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "screens/DialogueUIBase.h"
#include "screens/ScreenAtlas.h"

namespace engine {
class RectTransform;
}

class DialogueUI : public DialogueUIBase {
public:
    static constexpr const char* NAME = "DialogueUI";
    // Runs, when set, as the dialogue runs out.
    static inline std::function<void()> FinishedCallBack;

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    const std::vector<std::string>& InfoList() const { return infoList_; }
    int CurIdx() const { return curIdx; }

private:
    void ShowInfo();
    void BtnEvnt_BGMask();

    std::vector<std::string> infoList_;
    int curIdx = 0;
    bool endClose = true;
    engine::Vector3 basePos{};
    engine::Ref<engine::RectTransform> RTContent;
    ScreenAtlas atlas_{NAME};
};
