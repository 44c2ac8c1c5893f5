#pragma once
// The toast screen (Top canvas). Opened by the first hint and never closed: it hears
// "UI_GAME_SHOW_HINT" while shown and shows MAX_HINT_COUNT (1) row at a time. A new hint ends the
// oldest row on screen (unless it is ending already) and takes a pooled row, or a new copy of the
// template. Rows return to the pool once each, when their end animation completes.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/HintUIBase.h"
#include "screens/ScreenAtlas.h"

class HintItem;

class HintUI : public HintUIBase {
public:
    static constexpr const char* NAME = "HintUI";
    static constexpr int MAX_HINT_COUNT = 1;
    static constexpr float kLineHeight = 70.0f;  // canvas units between rows

    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    // The rows on screen, newest first, and the pooled rows (tests and the developer scene).
    const std::vector<engine::Ref<HintItem>>& HintItems() const { return _hintItems; }
    const std::deque<engine::Ref<HintItem>>& RecoveryItems() const { return _recoveryItems; }

private:
    void ResolveIconSprite();
    void OnShowHint(const std::string& text);
    HintItem* TakeItem();
    void RecoverItem(HintItem* item);
    void PlaceItems();

    std::vector<engine::Ref<HintItem>> _hintItems;
    std::deque<engine::Ref<HintItem>> _recoveryItems;
    ScreenAtlas atlas_{NAME};
    // Owner of what the screen listens to while shown; released at close.
    engine::Lifetime shown_;
};
