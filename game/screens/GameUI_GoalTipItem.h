#pragma once
// A goal's tip on the in-level display: a tap on its button shows the tip; once more than 0.1 s
// of game time have passed since then and no finger is down any more, the tip hides again.
// Showing while shown, or hiding while hidden, does nothing.
//
// Template fields: "Btn_GoalTip" (UIButton reference), "Gobj_TipItem" (object reference).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class TemplateFields;
}  // namespace engine
class UIButton;

class GameUI_GoalTipItem : public engine::Component {
public:
    static constexpr float kMinShowSeconds = 0.1f;

    GameUI_GoalTipItem() = default;

    engine::Ref<UIButton> Btn_GoalTip;
    engine::Ref<engine::GameObject> Gobj_TipItem;

    void ShowTip();
    void HideTip();
    bool IsShowing() const { return _isShowing; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "GameUI_GoalTipItem"; }
    ENGINE_CLONEABLE(GameUI_GoalTipItem)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    GameUI_GoalTipItem(const GameUI_GoalTipItem& other) : engine::Component(other), Btn_GoalTip(other.Btn_GoalTip), Gobj_TipItem(other.Gobj_TipItem) {}
    void Start() override;
    void Update() override;

private:
    bool _isShowing = false;
    float _showTime = 0.0f;  // game time of the last show or hide
};
