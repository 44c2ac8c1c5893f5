#include "platform/MoreGame.h"

#include "framework/widgets/UIButton.h"
#include "platform/InlandSdkTools.h"

void MoreGame::Start() {
    InlandSdkTools* sdk = InlandSdkTools::Instance();
    const bool shown = sdk && sdk->GetChannelName() == kChannel;
    GetGameObject()->SetActive(shown);
    if (auto* button = GetGameObject()->GetComponent<UIButton>()) button->OnClick().AddListener([this] { OnClickedMoreGame(); }, Life());
}

void MoreGame::OnClickedMoreGame() {
    if (InlandSdkTools* sdk = InlandSdkTools::Instance()) sdk->LeisureGameSubject();
}
