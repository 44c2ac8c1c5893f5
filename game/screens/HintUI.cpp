/*
 * Shows hint messages as rows and reuses the rows afterwards. A message goes through OnShowHint,
 * which pushes out the oldest row if the limit is reached, takes a row from the pool or copies the
 * template, fills it and puts it at the front of _hintItems. A row that has finished its end
 * animation calls back into RecoverItem, which moves it to _recoveryItems.
 */
#include "screens/HintUI.h"

#include <algorithm>

#include "engine/assets/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/states/MDebug.h"
#include "screens/HintData.h"
#include "screens/HintItem.h"

using Extend::Event::Callback;

void HintUI::OnShow(const UIArgs& args) {
    HintUIBase::OnShow(args);
    // The row background and icon come from the screens' atlas.
    atlas_.Load();
    // Needs the loaded atlas, and comes before the listener is added so that row copies start with
    // the packed sprite.
    ResolveIconSprite();
    MessageCenter::AddListener(MessageID::UI_GAME_SHOW_HINT, Callback<std::string>(this, &HintUI::OnShowHint, "OnShowHint").Under(shown_.Life()));
}

// The row template names its icon by atlas and frame; the packed sprite from the atlas knows its
// rectangle, so a row can take the icon's native size.
void HintUI::ResolveIconSprite() {
    engine::GameObject* tpl = Gobj_HintItem.Get();
    HintItem* item = tpl ? tpl->GetComponent<HintItem>() : nullptr;
    engine::Image* icon = item ? item->Img_ItemIcon.Get() : nullptr;
    if (!icon || !icon->GetSprite() || icon->GetSprite()->Rect().w > 0) return;
    if (auto sprite = atlas_.Sprite(icon->GetSprite()->Name())) icon->SetSprite(std::move(sprite));
}

void HintUI::OnClose() {
    HintUIBase::OnClose();
    shown_.Release();
    atlas_.Release();
}

void HintUI::OnShowHint(const std::string& text) {
    const HintData data = HintData::Parse(text);
    if (static_cast<int>(_hintItems.size()) >= MAX_HINT_COUNT) {
        // The row leaves the list now but joins the pool only when its animation completes, so
        // TakeItem cannot hand it out below.
        HintItem* oldest = _hintItems.back().Get();
        _hintItems.pop_back();
        // An item already on its way out returns to the pool through its own end animation.
        if (oldest) oldest->DoEndAnimation();
    }
    HintItem* item = TakeItem();
    if (!item) return;
    item->GetTransform()->SetLocalScale({1, 1, 1});
    item->SetInfo(data, [self = engine::Ref<HintUI>(this)](HintItem* done) {
        if (HintUI* ui = self.Get()) ui->RecoverItem(done);
    });
    item->GetGameObject()->SetActive(true);
    _hintItems.insert(_hintItems.begin(), item);
    // Pooled rows need this too, as their last end animation left them 200 units higher.
    PlaceItems();
}

HintItem* HintUI::TakeItem() {
    while (!_recoveryItems.empty()) {
        HintItem* item = _recoveryItems.front().Get();
        _recoveryItems.pop_front();
        if (!item) continue;
        item->GetTransform()->SetAsLastSibling();
        return item;
    }
    engine::GameObject* copy = CommonFunction::CopyTemplate(Gobj_HintItem.Get(), Gobj_Content.Get());
    HintItem* item = copy ? copy->GetComponent<HintItem>() : nullptr;
    if (!item) MDebug::LogError(std::string(NAME) + ": the row template has no HintItem");
    return item;
}

void HintUI::RecoverItem(HintItem* item) {
    // A row that timed out is still listed here; one pushed out by a newer hint is already gone,
    // and the erase finds nothing.
    std::erase(_hintItems, engine::Ref<HintItem>(item));
    if (std::find(_recoveryItems.begin(), _recoveryItems.end(), engine::Ref<HintItem>(item)) == _recoveryItems.end())
        _recoveryItems.emplace_back(item);
}

void HintUI::PlaceItems() {
    int counter = static_cast<int>(_hintItems.size()) - 1;
    for (auto it = _hintItems.rbegin(); it != _hintItems.rend(); ++it) {
        HintItem* item = it->Get();
        if (!item) continue;
        // A single live row takes the counter from 0 to -1 and so stands at y = -70.
        if (!item->isEnd) --counter;
        item->GetTransform()->SetLocalPosition({0.0f, kLineHeight * static_cast<float>(counter), 0.0f});
    }
}
