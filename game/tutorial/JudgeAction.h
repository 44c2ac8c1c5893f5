#pragma once
// What a path-length judge switches on while the path was last grown to the required length and
// off otherwise: the base does nothing; ShowUITip shows a tutorial object on the screen.
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace Guide {

class JudgeAction {
public:
    virtual ~JudgeAction() = default;
    virtual void OnEnter() {}
    virtual void OnExit() {}
};

// The tutorial object `objName` under "/UIRoot/BottomCanvas" while entered (at most one); released
// on exit. A missing canvas or template is logged and nothing is shown.
class ShowUITip : public JudgeAction {
public:
    static constexpr const char* kParentPath = "/UIRoot/BottomCanvas";

    explicit ShowUITip(std::string objName) : _objName(std::move(objName)) {}

    void OnEnter() override;
    void OnExit() override;
    bool IsShown() const { return _guideObj.Get() != nullptr; }

private:
    engine::Ref<engine::GameObject> _guideObj;
    std::string _objName;
};

}  // namespace Guide
