/*
 * The listener's id is not kept; the owner's Life is what ends it.
 */
#include "platform/SdkButtonClick.h"

#include "framework/widgets/UIButton.h"

void ListenToOwnButton(engine::Component& owner, std::function<void()> onClick) {
    if (auto* button = owner.GetGameObject()->GetComponent<UIButton>()) button->OnClick().AddListener(std::move(onClick), owner.Life());
}
