#pragma once
// The developer scene "test-ui": the game's scene with the test screen shown once start-up is done.
// When "UI_TEST_1" is sent (button 1 of the screen), the scene closes the screen, so one tap runs
// the whole round: show, listeners, close animation, hide.
#include "engine/core/Component.h"

class TestUIScene : public engine::Component {
public:
    static constexpr const char* NAME = "test-ui";
    std::string TypeName() const override { return "TestUIScene"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnTest1();
};
