#include "platform/UserCenterBtn.h"

#include "framework/widgets/UIButton.h"
#include "platform/InlandSdkTools.h"

void UserCenterBtn::Start() {
    if (auto* button = GetGameObject()->GetComponent<UIButton>())
        button->OnClick().AddListener(
            [] {
                if (InlandSdkTools* sdk = InlandSdkTools::Instance()) sdk->showUserCenter();
            },
            Life());
}
