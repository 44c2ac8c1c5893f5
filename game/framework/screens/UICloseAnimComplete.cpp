/*
 * Completions collect in one function-local static list, and the first hooked animation step that
 * reports a normalised time of 1 or more swaps the list out and runs it in the order added.
 */
#include "framework/screens/UICloseAnimComplete.h"

#include "engine/anim/Animator.h"

std::vector<std::function<void()>>& UICloseAnimComplete::Waiting() {
    static std::vector<std::function<void()>> waiting;
    return waiting;
}

void UICloseAnimComplete::AddOnCloseComplete(std::function<void()> done) {
    if (done) Waiting().push_back(std::move(done));
}

void UICloseAnimComplete::OnStateUpdate(float normalizedTime) {
    if (Waiting().empty() || normalizedTime < 1.0f) return;
    std::vector<std::function<void()>> batch;
    // Swapping first also keeps the loop valid, since a completion that adds another one would
    // otherwise grow the vector being walked.
    batch.swap(Waiting());
    for (auto& done : batch) done();
}

void UICloseAnimComplete::RegisterHook() {
    engine::AnimatorHookRegistry::Register(NAME, [] {
        engine::StateHooks hooks;
        hooks.onUpdate = [](engine::Animator&, const engine::AnimatorStateInfo& info) { OnStateUpdate(info.normalizedTime); };
        return hooks;
    });
}
