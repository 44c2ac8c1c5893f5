#pragma once
// The base of screens with open and close animations: the state-machine animator on the view's
// root plays "open_ui" when the screen is shown and "close_ui" when it closes; the close completes
// when the closing state (which carries the hook "UICloseAnimComplete") reaches its end.
#include "engine/core/Ref.h"
#include "framework/screens/UIBase.h"

namespace engine {
class Animator;
}

class AnimUIBase : public UIBase {
public:
    static constexpr const char* kOpenTrigger = "open_ui";
    static constexpr const char* kCloseTrigger = "close_ui";

    // The base's, then keeps the animator of root.
    void OnInitialize(engine::Transform* root) override;
    void DoShowAnimation() override;
    // Fires "close_ui" and waits on the shared close event. A view without an animator closes at
    // once (a warning names the screen): nothing would ever end the close.
    void DoCloseAnimation(UIAction done) override;

protected:
    engine::Ref<engine::Animator> _uiAnimator;
};
