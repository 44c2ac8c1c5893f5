#pragma once
// The close-completion of animated screens. A screen's closing animation state carries the hook
// "UICloseAnimComplete"; animated screens add their close completion to the one shared event
// OnCloseComplete when they start closing. On every step of a closing state that carries the hook,
// once the state's normalised time has reached 1, every waiting completion runs and the event is
// emptied. The event is shared by all screens: two screens closing at once both finish when the
// first of their closing states ends.
//
// The waiting list is taken out before the completions run, so a completion that starts another
// animated close adds that close to a fresh list, which waits for its own animation.
#include <functional>
#include <vector>

class UICloseAnimComplete {
public:
    static constexpr const char* NAME = "UICloseAnimComplete";

    // Adds a completion to the shared event (an empty action is ignored).
    static void AddOnCloseComplete(std::function<void()> done);
    static size_t WaitingCount() { return Waiting().size(); }
    // Drops every waiting completion without running it (tests, shutdown).
    static void Clear() { Waiting().clear(); }

    // One step of a closing state at `normalizedTime`.
    static void OnStateUpdate(float normalizedTime);

    // Makes the hook known to the animator under NAME (safe to call more than once).
    static void RegisterHook();

private:
    static std::vector<std::function<void()>>& Waiting();
};
