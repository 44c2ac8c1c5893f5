#include "platform/JumpRelaxedGameBtn.h"

#include "framework/widgets/UIButton.h"
#include "platform/InlandSdkTools.h"

void JumpRelaxedGameBtn::Start() {
    if (auto* button = GetGameObject()->GetComponent<UIButton>())
        button->OnClick().AddListener(
            [] {
                if (InlandSdkTools* sdk = InlandSdkTools::Instance()) sdk->LeisureGameSubject();
            },
            Life());
}
