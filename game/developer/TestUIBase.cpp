/*
 * Fills the widget references from the screen's root by name, after the base class has
 * initialized.
 */
#include "developer/TestUIBase.h"

#include "engine/ui/Image.h"
#include "framework/widgets/UIButton.h"

void TestUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    BG = Bind<engine::Image>(root, "BG");
    Click1 = Bind<UIButton>(root, "Click1");
    Click2 = Bind<UIButton>(root, "Click2");
}
