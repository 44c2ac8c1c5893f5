#pragma once
// The screen class registry: a table from screen class name to a factory of its logic object.
// The game's screens come from the screen table (game/screens/ScreenTable.cpp), filled on first use;
// Register adds or replaces one entry (tests use it for their own screens).
#include <functional>
#include <map>
#include <memory>
#include <string>

class UIBase;

namespace UIFramework::Internal {

using UIFactory = std::function<std::unique_ptr<UIBase>()>;

class UIManager_GetUIClass {
public:
    // A new logic object of the class `name`, or nullptr with the error
    // "Can't find ui type with name :" + name.
    std::unique_ptr<UIBase> GetUIClass(const std::string& name);
    void Register(const std::string& name, UIFactory factory);
    // Drops an entry (tests take their own screens out again).
    void Unregister(const std::string& name);
    bool Contains(const std::string& name);
    // The factory registered under `name` (empty when none): tests that put in a stand-in hand the
    // real one back afterwards.
    UIFactory Find(const std::string& name);

private:
    void EnsureFilled();
    std::map<std::string, UIFactory> UITypes;
    bool filled_ = false;
};

// Puts every screen class of the game into `types` (defined beside the screens).
void FillGameScreenTypes(std::map<std::string, UIFactory>& types);

// A factory entry for screen class T under its NAME.
template <class T>
std::pair<std::string, UIFactory> ScreenEntry() {
    return {T::NAME, [] { return std::unique_ptr<UIBase>(std::make_unique<T>()); }};
}

}  // namespace UIFramework::Internal
