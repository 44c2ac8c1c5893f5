/*
 * Fits this rectangle around a target graphic. Start subscribes to the target's layout changes,
 * each change queues a delayed Resize on the global Scheduler, and OnDestroy unsubscribes and
 * withdraws as many queued calls as pending_ records.
 */
#include "framework/widgets/SizeRelative.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/messaging/Scheduler.h"

namespace {
// Adding and removing both build their callback here, so the two carry the same object, method and
// name.
Extend::Event::Callback<> ResizeOf(SizeRelative* self, void (SizeRelative::*fn)()) { return {self, fn, "Resize"}; }
}  // namespace

void SizeRelative::Start() {
    if (engine::Graphic* t = Target.Get()) {
        listener_ = t->OnLayoutDirty().AddListener([this] { OnTargetChanged(); }, Life());
        // Remembered apart from Target, a public field that may point elsewhere by the time
        // OnDestroy removes the listener.
        listenedTarget_ = t;
    }
}

void SizeRelative::OnDestroy() {
    if (engine::Graphic* t = listenedTarget_.Get()) t->OnLayoutDirty().RemoveListener(listener_);
    // One removal for each count, because every layout change adds its own timer.
    for (; pending_ > 0; --pending_) Scheduler::Instance().RemoveFrame(ResizeOf(this, &SizeRelative::Resize));
}

void SizeRelative::OnTargetChanged() {
    ++pending_;
    Scheduler::Instance().AddFrame(2, false, ResizeOf(this, &SizeRelative::Resize));
}

void SizeRelative::Resize() {
    if (pending_ > 0) --pending_;
    engine::Graphic* t = Target.Get();
    auto* own = GetComponent<engine::RectTransform>();
    engine::RectTransform* target = t ? t->GetRectTransform() : nullptr;
    if (!own || !target) return;
    // With a target 100 wide, paddings 10 and 20 and MinWidth 150, this is max(150, 130) = 150.
    const float w = std::max(MinWidth, target->Width() + static_cast<float>(Padding.left + Padding.right));
    const float h = std::max(MinHight, target->Height() + static_cast<float>(Padding.top + Padding.bottom));
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, w);
    own->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
}

void SizeRelative::ReadFields(const engine::TemplateFields& fields) {
    if (engine::Graphic* g = fields.ComponentAs<engine::Graphic>("Target")) Target = g;
    if (fields.Has("Padding")) {
        const auto& p = fields.Json()["Padding"];
        if (p.is_array() && p.size() == 4 && std::all_of(p.begin(), p.end(), [](auto& v) { return v.is_number_integer(); })) {
            Padding = {p[0].get<int>(), p[1].get<int>(), p[2].get<int>(), p[3].get<int>()};
        } else {
            // Padding keeps its earlier value in this case.
            fields.Error("Padding", "must be [left, right, top, bottom] whole numbers");
        }
    }
    MinWidth = fields.Float("MinWidth", MinWidth);
    MinHight = fields.Float("MinHight", MinHight);
}

void SizeRelative::RemapReferences(const engine::CloneContext& ctx) { Target = ctx.Map(Target); }
