#pragma once
// The one entry for short hint lines (toasts) and the yes/no message box; any part of the game
// calls it. Hint texts have the form info#icon#info2 (see HintData).
#include <string>

#include "framework/screens/IUIBase.h"
#include "framework/states/Singleton.h"

class HintManager : public Singleton<HintManager> {
public:
    static constexpr const char* STRING_EMPTY = "";

    // Opens "HintUI" when it is not showing, then sends "UI_GAME_SHOW_HINT" with the text.
    void ShowHint(const std::string& info);
    // Opens "MessageBoxUI" with [content, yes label, no label, yes, no]; an empty label hides its
    // button, and either callback may be empty.
    void ShowMessageBox(const std::string& content, UIAction yes = nullptr, UIAction no = nullptr,
                        const std::string& yesLabel = STRING_EMPTY, const std::string& noLabel = STRING_EMPTY);
};
