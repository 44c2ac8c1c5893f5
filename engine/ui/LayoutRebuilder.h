#pragma once
// Layout: elements that report a preferred size (ILayoutElement: texts, images), content-size
// fitters that resize their own rect transform to it, and the rebuild that applies the fitters of
// a subtree (inner ones first). Canvas::UpdateCanvases rebuilds every canvas once per frame
// before input and drawing; ForceRebuildLayoutImmediate does it at once for one subtree.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class RectTransform;

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float MinWidth() const { return 0.0f; }
    virtual float MinHeight() const { return 0.0f; }
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight() const = 0;
};

class LayoutUtility {
public:
    // The largest value among the enabled layout elements on the object (0 when there is none).
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
};

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
    ContentSizeFitter() = default;

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Resizes the own rect transform now.
    void SetLayout();

    std::string TypeName() const override { return "ContentSizeFitter"; }
    ENGINE_CLONEABLE(ContentSizeFitter)

protected:
    ContentSizeFitter(const ContentSizeFitter&) = default;
};

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace engine
