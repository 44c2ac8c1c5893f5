#include "tutorial/GuideAction.h"

namespace Guide {

void GuideAction::Complete() { Finish(Result::SUCCESS); }

void GuideAction::DoStart() {
    CustomTaskBase::DoStart();
    _entered = true;
    DoEnter();
    // The enter may have completed the step already.
    if (IsActive() && _entered) DoExecute();
}

void GuideAction::DoStop() {
    if (_entered) {
        _entered = false;
        DoExit();
    }
    CustomTaskBase::DoStop();
}

}  // namespace Guide
