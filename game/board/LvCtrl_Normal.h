#pragma once
// The controller of the normal levels 1 to 90.
#include "board/LevelControl.h"

namespace GameLogic {

class LvCtrl_Normal : public LevelControl {
public:
    explicit LvCtrl_Normal(engine::GameObject* boardRoot);

    // Empty, then the stored current level's layout (Temp).
    bool InitLevelData() override;
    // The base resets, then Start.
    void LevelStart() override;
    void Clear() override;

protected:
    void InitFSM() override;
};

}  // namespace GameLogic
