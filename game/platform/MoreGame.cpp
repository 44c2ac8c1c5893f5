/*
 * Start settles the entry's visibility once, from the channel name at that moment, while each
 * click looks the bridge up afresh.
 */
#include "platform/MoreGame.h"

#include "platform/InlandSdkTools.h"
#include "platform/SdkButtonClick.h"

void MoreGame::Start() {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    GetGameObject()->SetActive(sdk && sdk->GetChannelName() == kChannel);
    ListenToOwnButton(*this, [this] { OnClickedMoreGame(); });
}

void MoreGame::OnClickedMoreGame() {
    InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.LeisureGameSubject(); });
}
