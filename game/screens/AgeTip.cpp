/*
 * Makes the button on the component's own object open the notice screen when tapped.
 */
#include "screens/AgeTip.h"

#include "engine/ui/Button.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "screens/AgeTipUI.h"

void AgeTip::Awake() {
    engine::Button* button = GetGameObject()->GetComponent<engine::Button>();
    if (!button) {
        MDebug::LogWarning("AgeTip on " + GetGameObject()->Name() + ": no button to bind to");
        return;
    }
    // Life() ties the listener, which captures this component, to the component's lifetime.
    button->OnClick().AddListener([this] { OnClick_AgeTip(); }, Life());
}

void AgeTip::OnClick_AgeTip() { UIManager::Instance().ShowGameUI(AgeTipUI::NAME, {}); }
