/*
 * Forwards the round states' calls to the SelectionLine singleton and keeps no state of its own.
 */
#include "board/PathSeam.h"

#include "Config/Const.h"

#include "board/SelectionLine.h"

namespace GameLogic {

void PathSeam::SetController(LevelControl* ctrl) { SelectionLine::Instance().SetController(ctrl); }
void PathSeam::SetPlayer(PlayerUnit* hero) { SelectionLine::Instance().SetPlayer(hero); }
void PathSeam::UpdateByState() { SelectionLine::Instance().UpdateByState(); }
// Returned by value: the caller may change its vector without altering the line, though the slots
// pointed to are shared.
std::vector<Slot*> PathSeam::Path() { return SelectionLine::Instance().SlotList(); }
void PathSeam::UnifyColor(bool on) { SelectionLine::Instance().UnifyColor(on, on ? EUnitColor::All : EUnitColor::None); }
void PathSeam::CloseSelectRect() { SelectionLine::Instance().CloseSelectRect(); }
void PathSeam::CleanSelected() { SelectionLine::Instance().CleanSelected(); }
void PathSeam::Clear() { SelectionLine::Instance().Clear(); }

}  // namespace GameLogic
