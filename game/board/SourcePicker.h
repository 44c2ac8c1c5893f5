#pragma once
// A picked material: the piece rises where the hero took it and, on its turn, is released from
// the board and flies to the overlay's counter. Holds the material record until it is destroyed.
#include "board/PickerBase.h"
#include "units/SourceInfo.h"

namespace GameLogic {

class SourceUnitBase;

class SourcePicker final : public PickerBase {
public:
    static constexpr const char* kBurstEffect = "Eff_baoshi_posui";  // a pick of more than one unit

    void Pick(SourceDropHandler* handler, SourceUnitBase* piece);
    void DelayCollect() override;
    void Cancel() override;

private:
    void ReleasePiece();

    SourceInfoPtr _sourceInfo;
    SourceUnitBase* _sourceStuff = nullptr;
    engine::LifetimeRef _stuffLife;
};

}  // namespace GameLogic
