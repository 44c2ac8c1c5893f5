#pragma once
// One arrow of the path's trail: the component on each arrow object; colours its sprite.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteRenderer.h"

namespace GameLogic {

class SelectLineColor : public engine::Component {
public:
    SelectLineColor() = default;
    std::string TypeName() const override { return "SelectLineColor"; }
    ENGINE_CLONEABLE(SelectLineColor)

    void SetColor(engine::Color color) {
        if (engine::SpriteRenderer* r = Renderer()) r->SetColor(color);
    }
    engine::Color GetColor() {
        engine::SpriteRenderer* r = Renderer();
        return r ? r->GetColor() : engine::Color::White();
    }

protected:
    SelectLineColor(const SelectLineColor& other) : engine::Component(other) {}
    void Awake() override { Renderer(); }

private:
    // The arrow's own sprite renderer or the first one below it.
    engine::SpriteRenderer* Renderer() {
        if (engine::SpriteRenderer* r = _sptRenderer.Get()) return r;
        if (engine::GameObject* o = GetGameObject()) _sptRenderer = o->GetComponentInChildren<engine::SpriteRenderer>(true);
        return _sptRenderer.Get();
    }
    engine::Ref<engine::SpriteRenderer> _sptRenderer;
};

}  // namespace GameLogic
