/*
 * Checks whether the guide screen is up at the moment of each event; an event held back is
 * dropped, not queued for later.
 */
#include "screens/ScreenAnalytics.h"

#include "framework/screens/UIManager.h"
#include "platform/GameAnalyticsUtil.h"

bool ScreenAnalytics::MainLineGuideShowing() { return UIManager::Instance().IsTheUIShowing(kMainLineGuideUI); }

void ScreenAnalytics::OpenUI(const std::string& uiname) {
    if (!MainLineGuideShowing()) GameAnalyticsUtil::OpenUI(uiname);
}

void ScreenAnalytics::InnTreatment() {
    if (!MainLineGuideShowing()) GameAnalyticsUtil::InnTreatment();
}
