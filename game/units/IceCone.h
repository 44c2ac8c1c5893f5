#pragma once
// One falling ice cone of the snowman: made from the monster template "IceCone" under the board's
// piece root, it waits its delay above the screen in the target's column, falls onto the target
// cell (sine-in), hits the piece there once, shows its shatter and reports to its boss 0.5 s
// later, then releases its object. Template fields: "_speed" (units per second, 30 when absent);
// children "Ice" and "Shatter".
//
// Owners: the fall, the hit and the report belong to the cone's own life, which Release ends;
// a released cone neither hits nor reports. The report goes through a callback the boss binds to
// its own life; the boss never reads a cone after it reported.
#include <functional>

#include "board/NodeIndex.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TemplateFields;
}

namespace GameLogic {

class DoorBoss;
class LevelControl;

class IceCone : public engine::Component {
public:
    static constexpr const char* kTemplate = "IceCone";
    static constexpr float kShatterSeconds = 0.5f;

    IceCone() = default;
    std::string TypeName() const override { return "IceCone"; }
    ENGINE_CLONEABLE(IceCone)
    void ReadFields(const engine::TemplateFields& fields);

    float _speed = 30.0f;
    bool IsAttackComplete = false;

    // Instances and starts a cone; none (logged) when the template or the target cell is missing.
    static IceCone* CreateInstance(LevelControl* lvCtrl, DoorBoss* owner, NodeIndex target, float delay,
                                   std::function<void()> onComplete);
    // Stops the fall and the timers and hands the object back (once).
    void Release();
    bool IsReleased() const { return _released; }
    NodeIndex Target() const { return _target; }

protected:
    IceCone(const IceCone& other) : engine::Component(other), _speed(other._speed) {}

private:
    void Start(LevelControl* lvCtrl, DoorBoss* owner, NodeIndex target, float delay, std::function<void()> onComplete);
    void Arrive();

    LevelControl* _lvCtrl = nullptr;
    DoorBoss* _owner = nullptr;
    NodeIndex _target = NodeIndex::Invalid;
    std::function<void()> _onComplete;
    engine::Lifetime _coneLife;
    bool _released = true;
};

}  // namespace GameLogic
