/*
 * Switches a weapon picture between lit and grey, using whichever of its two template references
 * are present.
 */
#include "screens/WeaponEffect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "framework/helpers/CommonFunction.h"

void WeaponEffect::SetState(bool on) {
    // Null removes the grey material set by an earlier off call, so the image draws with its
    // default one again.
    if (engine::Image* img = ImgIcon.Get()) img->material = on ? nullptr : CommonFunction::MAT_GRAY();
    if (engine::GameObject* o = ObjEff.Get()) o->SetActive(on);
}

void WeaponEffect::ReadFields(const engine::TemplateFields& f) {
    if (auto* c = f.ComponentAs<engine::Image>("ImgIcon")) ImgIcon = c;
    if (auto* o = f.Object("ObjEff")) ObjEff = o;
}

void WeaponEffect::RemapReferences(const engine::CloneContext& ctx) {
    ImgIcon = ctx.Map(ImgIcon);
    ObjEff = ctx.Map(ObjEff);
}
