#pragma once
// On a weapon model template shown in the smithy: on, the weapon in full colour with its glow;
// off, grey without the glow.
//
// Template fields: "ImgIcon" (Image), "ObjEff" (object); either may be absent.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
class TemplateFields;
}  // namespace engine

class WeaponEffect : public engine::Component {
public:
    WeaponEffect() = default;

    engine::Ref<engine::Image> ImgIcon;
    engine::Ref<engine::GameObject> ObjEff;

    void SetState(bool on);

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "WeaponEffect"; }
    ENGINE_CLONEABLE(WeaponEffect)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    WeaponEffect(const WeaponEffect& other) : engine::Component(other), ImgIcon(other.ImgIcon), ObjEff(other.ObjEff) {}
};
