#include "framework/UIWidgets.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/Empty4Raycast.h"
#include "framework/PassEventButton.h"
#include "framework/SizeRelative.h"
#include "framework/TimeCountDown.h"
#include "framework/UIButton.h"
#include "framework/UIClickSound.h"
#include "framework/UICloseAnimComplete.h"
#include "framework/UIDynamic.h"
#include "framework/UIText.h"

namespace {

// T extends the engine component registered as `base`: the base's reader runs first, then T's own
// ReadFields when it has one.
template <class T>
void RegisterDerived(const std::string& name, const std::string& base) {
    const engine::ComponentRegistry::Entry* b = engine::ComponentRegistry::Find(base);
    engine::ComponentRegistry::Reader baseRead = b ? b->read : nullptr;
    engine::ComponentRegistry::Register(
        name, [] { return std::make_unique<T>(); },
        [baseRead](engine::Component& c, const engine::TemplateFields& f) {
            if (baseRead) baseRead(c, f);
            if constexpr (requires(T& t) { t.ReadFields(f); }) static_cast<T&>(c).ReadFields(f);
        });
}

}  // namespace

void RegisterUIWidgets() {
    engine::UiComponents::Register();
    // Animated screens' views carry an animator; its owner registers it when it does, not replaced here.
    if (!engine::ComponentRegistry::Find("Animator")) engine::ComponentRegistry::Register<engine::Animator>("Animator");
    UICloseAnimComplete::RegisterHook();
    RegisterDerived<UIButton>("UIButton", "Button");
    RegisterDerived<UIText>("UIText", "Text");
    RegisterDerived<Empty4Raycast>("Empty4Raycast", "Graphic");
    engine::ComponentRegistry::Register<UIClickSound>("UIClickSound");
    engine::ComponentRegistry::Register<PassEventButton>("PassEventButton");
    engine::ComponentRegistry::Register<SizeRelative>("SizeRelative");
    engine::ComponentRegistry::Register<TimeCountDown>("TimeCountDown");
    engine::ComponentRegistry::Register<UIDynamic>("UIDynamic");
    engine::ComponentRegistry::Register<UIDynamicItem>("UIDynamicItem");
}
