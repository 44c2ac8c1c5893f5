/*
 * When the board root is cloned, passes its references through the clone context, so the copy is
 * wired to its own transforms and slots.
 */
#include "board/BoardRoot.h"

#include "board/FillPosition.h"
#include "board/Slot.h"

namespace GameLogic {

void BoardRoot::RemapReferences(const engine::CloneContext& ctx) {
    RootTrans = ctx.Map(RootTrans);
    BGTrans = ctx.Map(BGTrans);
    BoardTrans = ctx.Map(BoardTrans);
    StuffingTrans = ctx.Map(StuffingTrans);
    FillPositionComp = ctx.Map(FillPositionComp);
    SlotDoor = ctx.Map(SlotDoor);
    for (auto& slot : SlotBoard) slot = ctx.Map(slot);
}

}  // namespace GameLogic
