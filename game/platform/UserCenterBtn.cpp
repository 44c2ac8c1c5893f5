/*
 * Looks the bridge up at each click instead of keeping a pointer.
 */
#include "platform/UserCenterBtn.h"

#include "platform/InlandSdkTools.h"
#include "platform/SdkButtonClick.h"

void UserCenterBtn::Start() {
    ListenToOwnButton(*this, [] { InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.showUserCenter(); }); });
}
