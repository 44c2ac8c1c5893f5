#pragma once
// The root of every screen's logic object: the four operations the screen manager drives.
#include <any>
#include <functional>
#include <vector>

namespace engine {
class Transform;
}

// A screen's arguments, as its opener passes them (empty when the screen takes none). What each
// screen reads from them is its own contract; read them with UIArg<T>.
using UIArgs = std::vector<std::any>;
// A completion action; may be empty.
using UIAction = std::function<void()>;

class IUIBase {
public:
    virtual ~IUIBase() = default;
    // Once, on the first show, with the root of the screen's freshly loaded view.
    virtual void InitializeUI(engine::Transform* root) = 0;
    virtual void ShowUI(const UIArgs& args) = 0;
    // `done` runs once the screen has finished closing (at once, or after its close animation).
    virtual void CloseUI(UIAction done) = 0;
    virtual void DestoryUI() = 0;
};

// The argument at `index` when it holds a T, else nullptr (a screen then keeps its defaults).
template <class T>
const T* UIArg(const UIArgs& args, size_t index) {
    return index < args.size() ? std::any_cast<T>(&args[index]) : nullptr;
}
