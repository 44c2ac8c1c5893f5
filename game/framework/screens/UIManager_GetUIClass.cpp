/*
 * Looks up screen factories by name in a table that is filled by whichever call comes first, and
 * hands out new logic objects already given their screen name.
 */
#include "framework/screens/UIManager_GetUIClass.h"

#include "framework/states/MDebug.h"
#include "framework/screens/UIBase.h"

namespace UIFramework::Internal {

void UIManager_GetUIClass::EnsureFilled() {
    if (filled_) return;
    // Set before filling, so a call back into the registry during the fill does not start a second
    // one.
    filled_ = true;
    FillGameScreenTypes(UITypes);
}

std::unique_ptr<UIBase> UIManager_GetUIClass::GetUIClass(const std::string& name) {
    EnsureFilled();
    auto it = UITypes.find(name);
    // An entry with an empty factory counts as missing, since calling an empty std::function
    // throws.
    std::unique_ptr<UIBase> ui = it != UITypes.end() && it->second ? it->second() : nullptr;
    if (!ui) {
        MDebug::LogError("Can't find ui type with name :" + name);
        return nullptr;
    }
    ui->SetScreenName(name);
    return ui;
}

void UIManager_GetUIClass::Register(const std::string& name, UIFactory factory) {
    // Filling first matters: a fill that came later could overwrite the entry set here.
    EnsureFilled();
    UITypes[name] = std::move(factory);
}

void UIManager_GetUIClass::Unregister(const std::string& name) {
    EnsureFilled();
    UITypes.erase(name);
}

bool UIManager_GetUIClass::Contains(const std::string& name) {
    EnsureFilled();
    return UITypes.count(name) > 0;
}

UIFactory UIManager_GetUIClass::Find(const std::string& name) {
    EnsureFilled();
    auto it = UITypes.find(name);
    return it == UITypes.end() ? UIFactory{} : it->second;
}

}  // namespace UIFramework::Internal
