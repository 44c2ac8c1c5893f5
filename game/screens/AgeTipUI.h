#pragma once
// The age-rating notice (Middle canvas); its close button closes it.
#include "screens/AgeTipUIBase.h"
#include "screens/ScreenAtlas.h"

class AgeTipUI : public AgeTipUIBase {
public:
    static constexpr const char* NAME = "AgeTipUI";

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

private:
    ScreenAtlas atlas_{NAME};
};
