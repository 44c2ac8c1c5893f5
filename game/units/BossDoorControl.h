#pragma once
// The snowman's breakable door: a child of its template. ShowBroken hides the door, shows the
// single broken-door effect at the door plus an offset (its debris burst replays), plays
// "door_break" and tells the board the door boss is gone.
// The door object is the child "door" of the control's object. Template fields: "DoorBrokenEff"
// (the effect's name, "Eff_DoorBroken" when absent), "EffPosOffset" (a vector).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class TemplateFields;
}

namespace GameLogic {

class LevelControl;

class BossDoorControl : public engine::Component {
public:
    BossDoorControl() = default;
    std::string TypeName() const override { return "BossDoorControl"; }
    ENGINE_CLONEABLE(BossDoorControl)
    void ReadFields(const engine::TemplateFields& fields);

    std::string DoorBrokenEff = "Eff_DoorBroken";
    engine::Vector3 EffPosOffset{};

    void SetLevel(LevelControl* lvCtrl) { _lvCtrl = lvCtrl; }
    // The door shown again (a pooled object used by a new level).
    void ShowClosed();
    void ShowBroken();
    bool IsBroken() const { return _broken; }

protected:
    BossDoorControl(const BossDoorControl& other)
        : engine::Component(other), DoorBrokenEff(other.DoorBrokenEff), EffPosOffset(other.EffPosOffset) {}

private:
    engine::GameObject* Door() const;

    LevelControl* _lvCtrl = nullptr;
    bool _broken = false;
};

}  // namespace GameLogic
