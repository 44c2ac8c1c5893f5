#pragma once
// A dropped material lying on the board. The diamond (material 1) matches every colour; other
// materials take the colour of the path point before them. The drop handler that lays them and
// picks them up comes with the drops; here a material is known by its id and amount.
#include <cstdint>

#include "units/StuffingBase.h"

namespace Config {
struct SourceData;
}

namespace GameLogic {

class SourceUnitBase : public StuffingBase {
public:
    static constexpr uint32_t kDiamondId = 1;

    uint32_t SourceID = 0;
    int Count = 0;  // the material's amount

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, uint32_t sourceId, int num);
    using StuffingBase::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void OnRelease() override;

protected:
    const Config::SourceData* Data() const;
};

}  // namespace GameLogic
