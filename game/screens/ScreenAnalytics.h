#pragma once
// The analytics events of the menu screens that count what the player chooses on their own: while
// the main-line guide screen "MainLineGuideUI" shows, the player is being led through the screen,
// so these events are not sent then. Main thread only.
#include <string>

class ScreenAnalytics {
public:
    static constexpr const char* kMainLineGuideUI = "MainLineGuideUI";

    ScreenAnalytics() = delete;

    static bool MainLineGuideShowing();
    // A menu screen was shown ("InnUI", "LevelUI", "ChestPavilionUI", "SmithyUI").
    static void OpenUI(const std::string& uiname);
    // The inn's healing succeeded.
    static void InnTreatment();
};
