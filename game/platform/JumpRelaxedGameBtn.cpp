/*
 * The bridge is looked up at click time, not when the button starts.
 */
#include "platform/JumpRelaxedGameBtn.h"

#include "platform/InlandSdkTools.h"
#include "platform/SdkButtonClick.h"

void JumpRelaxedGameBtn::Start() {
    ListenToOwnButton(*this, [] { InlandSdkTools::IfPresent([](InlandSdkTools& sdk) { sdk.LeisureGameSubject(); }); });
}
