#pragma once
// A dropped material lying on the board. The diamond (material 1) matches every colour; other
// materials take the colour of the path point before them. The piece holds its material record
// (shared with its picker and the pickup overlay) until it is released; SourceID and Count mirror
// the record's id and amount.
#include <cstdint>

#include "units/SourceInfo.h"
#include "units/StuffingBase.h"

namespace Config {
class SourceData;
}

namespace GameLogic {

class SourceUnitBase : public StuffingBase {
public:
    static constexpr uint32_t kDiamondId = 1;

    uint32_t SourceID = 0;
    int Count = 0;  // the material's amount
    SourceInfoPtr Info;  // none while off the board

    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, SourceInfoPtr info);
    // A new pooled record of `num` units of `sourceId`.
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, uint32_t sourceId, int num);
    using StuffingBase::Init;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    void OnRelease() override;
    void Reset() override;

protected:
    const Config::SourceData* Data() const;
};

}  // namespace GameLogic
