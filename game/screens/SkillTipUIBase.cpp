/*
 * Binds the tip's text label to the child named "Content".
 */
#include "screens/SkillTipUIBase.h"

#include "engine/ui/Text.h"

void SkillTipUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Txt_Content = Bind<engine::Text>(root, "Content");
}
