#pragma once
// Hands its pooled effect object back to the level's pool `Duration` seconds after each showing.
// The return belongs to the showing that armed it: hiding the object, or showing it again, cancels
// the earlier one (else an object handed out again for a new effect was taken back mid-burst by
// the older timer).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TemplateFields;
}

namespace GameLogic {

class EffectRecycle : public engine::Component {
public:
    EffectRecycle() = default;
    std::string TypeName() const override { return "EffectRecycle"; }
    ENGINE_CLONEABLE(EffectRecycle)

    float Duration = 2.0f;

    void RecycleSelf();
    void ReadFields(const engine::TemplateFields& fields);

protected:
    EffectRecycle(const EffectRecycle& other) : engine::Component(other), Duration(other.Duration) {}
    void OnEnable() override;
    void OnDisable() override { _shown.Release(); }

private:
    engine::Lifetime _shown;
};

// The template components of the board's effects (debris simulators, fragments, recycling).
void RegisterBoardEffectComponents();

}  // namespace GameLogic
