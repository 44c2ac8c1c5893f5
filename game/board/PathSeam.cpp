#include "board/PathSeam.h"

#include "Config/Const.h"

#if __has_include("board/SelectionLine.h")
#include "board/SelectionLine.h"
#define PB_HAS_SELECTION_LINE 1
#endif

namespace GameLogic {

#ifdef PB_HAS_SELECTION_LINE
void PathSeam::SetController(LevelControl* ctrl) { SelectionLine::Instance().SetController(ctrl); }
void PathSeam::SetPlayer(PlayerUnit* hero) { SelectionLine::Instance().SetPlayer(hero); }
void PathSeam::UpdateByState() { SelectionLine::Instance().UpdateByState(); }
std::vector<Slot*> PathSeam::Path() { return SelectionLine::Instance().SlotList(); }
void PathSeam::UnifyColor(bool on) { SelectionLine::Instance().UnifyColor(on, on ? EUnitColor::All : EUnitColor::None); }
void PathSeam::CloseSelectRect() { SelectionLine::Instance().CloseSelectRect(); }
void PathSeam::Clear() { SelectionLine::Instance().Clear(); }
#else
void PathSeam::SetController(LevelControl*) {}
void PathSeam::SetPlayer(PlayerUnit*) {}
void PathSeam::UpdateByState() {}
std::vector<Slot*> PathSeam::Path() { return {}; }
void PathSeam::UnifyColor(bool) {}
void PathSeam::CloseSelectRect() {}
void PathSeam::Clear() {}
#endif

}  // namespace GameLogic
