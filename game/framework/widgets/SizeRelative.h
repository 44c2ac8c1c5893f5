#pragma once
// A panel that sizes itself after another element: whenever the target graphic's preferred size
// changes, two frames later (so the target's own layout has settled) its rectangle becomes the
// target's size plus the padding, at least MinWidth by MinHight. The pending resizes are dropped
// when the component is destroyed.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/widgets/UIDynamicLayout.h"

namespace engine {
class Graphic;
class TemplateFields;
}  // namespace engine

class SizeRelative : public engine::Component {
public:
    SizeRelative() = default;

    engine::Ref<engine::Graphic> Target;
    UIPadding Padding;
    float MinWidth = 0.0f;
    float MinHight = 0.0f;

    // Resizes now.
    void Resize();

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "SizeRelative"; }
    ENGINE_CLONEABLE(SizeRelative)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    SizeRelative(const SizeRelative& other)
        : engine::Component(other), Target(other.Target), Padding(other.Padding), MinWidth(other.MinWidth), MinHight(other.MinHight) {}
    void Start() override;
    void OnDestroy() override;

private:
    void OnTargetChanged();

    engine::Ref<engine::Graphic> listenedTarget_;
    int listener_ = 0;
    int pending_ = 0;  // frame timers waiting on the global Scheduler
};
