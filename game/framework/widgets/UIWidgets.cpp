/*
 * Fills the component registry with the widgets that object templates can name. Widgets that
 * extend an engine UI component go through RegisterDerived, which puts the base's reader in front
 * of the widget's own; the others register directly. The base is looked up at registration, not
 * when a template is read, so the engine entries have to exist first.
 */
#include "framework/widgets/UIWidgets.h"

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiComponents.h"
#include "framework/widgets/Empty4Raycast.h"
#include "framework/widgets/PassEventButton.h"
#include "framework/widgets/SizeRelative.h"
#include "framework/widgets/TimeCountDown.h"
#include "framework/widgets/UIButton.h"
#include "framework/widgets/UIClickSound.h"
#include "framework/screens/UICloseAnimComplete.h"
#include "framework/widgets/UIDynamic.h"
#include "framework/widgets/UIText.h"

namespace {

// T extends the engine component registered as `base`: the base's reader runs first, then T's own
// ReadFields when it has one.
template <class T>
void RegisterDerived(const std::string& name, const std::string& base) {
    // A base that is not registered yet gives a null reader, and the widget would then skip the
    // base's fields without any message.
    const engine::ComponentRegistry::Entry* b = engine::ComponentRegistry::Find(base);
    engine::ComponentRegistry::Reader baseRead = b ? b->read : nullptr;
    engine::ComponentRegistry::Register(
        name, [] { return std::make_unique<T>(); },
        [baseRead](engine::Component& c, const engine::TemplateFields& f) {
            if (baseRead) baseRead(c, f);
            // Decided at compile time: UIText has a ReadFields and gets it called, a T without one
            // keeps the base read alone. The cast holds because this entry's factory makes a T.
            if constexpr (requires(T& t) { t.ReadFields(f); }) static_cast<T&>(c).ReadFields(f);
        });
}

}  // namespace

void RegisterUIWidgets() {
    // Has to stay ahead of the RegisterDerived calls, which look up their base entries at once.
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
