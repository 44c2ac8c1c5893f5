/*
 * Keeps a small set of row objects matched to the data indexes near the scroll position. Init
 * stores the count, resizes the content and calls FillWindow; a scroll event reaches FillWindow
 * through OnScroll when the current line changes. FillWindow recycles rows that left the window,
 * then places the kept ones and creates or reuses rows for the missing indexes. A row is either in
 * listItem, with its DataIndex, or in unUseItem, with -1. curScrollPerLineIndex stays -1 until the
 * first Init, and scrolling does nothing before that.
 */
#include "framework/widgets/UIDynamic.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/states/MDebug.h"

engine::RectTransform* UIDynamicItem::RTTrans() {
    if (!rt_) rt_ = GetComponent<engine::RectTransform>();
    return rt_.Get();
}

engine::CanvasGroup* UIDynamicItem::CanvasGroupOf() {
    // A group already on the row is used before a new one is added, and the reference is cached
    // for later fades.
    if (!_canvasGroup) {
        engine::CanvasGroup* g = GetComponent<engine::CanvasGroup>();
        _canvasGroup = g ? g : GetGameObject()->AddComponent<engine::CanvasGroup>();
    }
    return _canvasGroup.Get();
}

// Rows, counts and the current line are left at their defaults, so the copy's first Init builds
// its own rows instead of sharing the source's.
UIDynamic::UIDynamic(const UIDynamic& other)
    : engine::Component(other), layout(other.layout), scrollRect(other.scrollRect), content(other.content), goItemPrefab(other.goItemPrefab),
      ItemFadeIn(other.ItemFadeIn), needSort(other.needSort) {}

void UIDynamic::RemapReferences(const engine::CloneContext& ctx) {
    scrollRect = ctx.Map(scrollRect);
    content = ctx.Map(content);
    goItemPrefab = ctx.Map(goItemPrefab);
}

void UIDynamic::Listen() {
    engine::ScrollRect* s = scrollRect.Get();
    // Awake and each Init call this; the comparison prevents a second subscription to the same
    // scroll view. If scrollRect has been replaced, the old view's listener is removed first.
    if (!s || listened_.Get() == s) return;
    if (engine::ScrollRect* old = listened_.Get()) old->OnValueChanged().RemoveListener(scrollListener_);
    scrollListener_ = s->OnValueChanged().AddListener([this](engine::Vector2) { OnScroll(); }, Life());
    listened_ = s;
}

void UIDynamic::Awake() {
    Listen();
    // A template kept inside the list is moved out of sight.
    if (engine::GameObject* t = goItemPrefab.Get()) {
        for (engine::GameObject* o = t->GetParent(); o; o = o->GetParent()) {
            if (o != GetGameObject()) continue;
            // Index -99 lies far before the start: with the default 100-unit cells and one row per
            // line, y becomes 9900, high above the content.
            if (auto* rt = t->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(layout.Position(-99));
            break;
        }
    }
}

void UIDynamic::OnDestroy() {
    if (engine::ScrollRect* s = listened_.Get()) s->OnValueChanged().RemoveListener(scrollListener_);
    // The lists hold plain pointers, so clearing them forgets the rows without destroying them.
    listItem.clear();
    unUseItem.clear();
}

float UIDynamic::ViewSize() const {
    engine::ScrollRect* s = scrollRect.Get();
    engine::RectTransform* view = s ? s->viewport.Get() : nullptr;
    // A scroll view without a viewport counts as its own view. With neither, the size is 0 and the
    // whole content length becomes scroll range.
    if (!view && s) view = s->GetComponent<engine::RectTransform>();
    if (!view) return 0.0f;
    return layout.scrollAxis == Arrangement::Vertical ? view->Height() : view->Width();
}

engine::Vector2 UIDynamic::ContentOffset() const {
    engine::RectTransform* c = content.Get();
    return c ? c->AnchoredPosition() : engine::Vector2{};
}

void UIDynamic::UpdateContentSize() {
    // Computed before the early return and before the clamp below, since scrolling and jumping
    // also read it.
    maxAnchorPos_ = layout.MaxAnchorPos(dataCount, ViewSize());
    engine::RectTransform* c = content.Get();
    if (!c) return;
    const bool vertical = layout.scrollAxis == Arrangement::Vertical;
    c->SetSizeWithCurrentAnchors(vertical ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal,
                                 layout.ContentSize(dataCount));
    // Shrunk past the current offset: back to the new end.
    const engine::Vector2 offset = c->AnchoredPosition();
    const engine::Vector2 clamped = layout.ClampOffset(offset, maxAnchorPos_);
    if (clamped.x != offset.x || clamped.y != offset.y) c->SetAnchoredPosition(clamped);
}

void UIDynamic::Init(int count) {
    Listen();
    // Holds the previous count while the window is filled, so that CreateItem can tell new data
    // from old. Growing from 10 to 12 fades in just indexes 10 and 11; the first Init fades every
    // row it creates.
    lastDataCount = dataCount;
    dataCount = std::max(count, 0);
    const bool shrank = dataCount < lastDataCount;
    UpdateContentSize();
    if (curScrollPerLineIndex == -1) {
        // No refresh is asked for because CreateItem refreshes each row it makes. Later calls pass
        // true, so kept rows also pick up changed data.
        FillWindow(0, false);
    } else {
        const int start = shrank ? layout.CurrentLine(ContentOffset(), maxAnchorPos_) : curScrollPerLineIndex;
        FillWindow(start, true);
    }
    // From here on no index counts as new, so rows that merely scroll into view do not fade.
    lastDataCount = dataCount;
}

void UIDynamic::FillWindow(int startLine, bool refresh) {
    curScrollPerLineIndex = startLine;
    int first = 0, end = 0;
    layout.Window(startLine, dataCount, first, end);
    for (size_t i = listItem.size(); i-- > 0;) {
        UIDynamicItem* item = listItem[i];
        if (item->DataIndex < first || item->DataIndex >= end) Recycle(item);
    }
    for (int index = first; index < end; ++index) {
        auto it = std::find_if(listItem.begin(), listItem.end(), [index](UIDynamicItem* item) { return item->DataIndex == index; });
        if (it != listItem.end()) {
            Place(*it, index);
            if (refresh) Refresh(*it);
        } else {
            CreateItem(index, index == first, first);
        }
    }
}

void UIDynamic::Place(UIDynamicItem* item, int dataIndex) {
    if (engine::RectTransform* rt = item->RTTrans()) rt->SetAnchoredPosition(layout.Position(dataIndex));
}

void UIDynamic::Refresh(UIDynamicItem* item) {
    engine::GameObject* row = item->GetGameObject();
    if (UpdateItem) UpdateItem(row, item->DataIndex);
    if (UpdateItem2) UpdateItem2(row, item->DataIndex, item->ItemIndex);
}

void UIDynamic::CreateItem(int dataIndex, bool first, int) {
    UIDynamicItem* item = nullptr;
    // A reused row keeps its ItemIndex, anchors and pivot; those are set once, when the row is
    // instantiated.
    if (!unUseItem.empty()) {
        item = unUseItem.back();
        unUseItem.pop_back();
    } else {
        engine::GameObject* tmpl = goItemPrefab.Get();
        engine::RectTransform* parent = content.Get();
        if (!tmpl || !parent) {
            // The index stays without a row, and the next FillWindow that covers it tries again.
            MDebug::LogError(kMissingTemplate);
            return;
        }
        engine::GameObject* row = GetScene()->Instantiate(*tmpl, parent->GetGameObject(), false);
        row->SetLayer(parent->GetGameObject()->Layer());
        if (auto* rt = row->GetComponent<engine::RectTransform>()) {
            // layout.Position measures from the content's top-left corner, so the row's anchors
            // and pivot must sit there too.
            rt->SetAnchorMin({0, 1});
            rt->SetAnchorMax({0, 1});
            rt->SetPivot({0, 1});
        }
        item = row->GetComponent<UIDynamicItem>();
        if (!item) item = row->AddComponent<UIDynamicItem>();
        item->ItemIndex = _itemIndex++;
    }
    if (ItemFadeIn && dataIndex >= lastDataCount) {
        engine::CanvasGroup* g = item->CanvasGroupOf();
        g->SetAlpha(0.0f);
        engine::Tween::ToMember(*g, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, 1.0f, kFadeSeconds);
    }
    // Set before Refresh, which passes it to the callbacks, and before the row joins listItem,
    // where FillWindow searches by it.
    item->DataIndex = dataIndex;
    Place(item, dataIndex);
    engine::GameObject* row = item->GetGameObject();
    row->SetName(std::to_string(dataIndex));
    if (needSort) {
        if (first) {
            row->GetTransform()->SetAsFirstSibling();
        } else {
            row->GetTransform()->SetAsLastSibling();
        }
    }
    // The row is active and listed before the update callbacks receive it.
    row->SetActive(true);
    listItem.push_back(item);
    Refresh(item);
}

void UIDynamic::Recycle(UIDynamicItem* item) {
    // Saved for CollectItem, because the row's own index is cleared next.
    const int was = item->DataIndex;
    item->DataIndex = -1;
    engine::GameObject* row = item->GetGameObject();
    row->SetName("collectItem");
    std::erase(listItem, item);
    unUseItem.push_back(item);
    const engine::Vector2 cell = layout.cellSize, sp = layout.spacing;
    // Parks the free row two cells left and up, at (-200, 200) with default sizes; CreateItem
    // places it again on reuse.
    row->GetTransform()->SetLocalPosition({-(2 * cell.x + 2 * sp.x), 2 * cell.y + 2 * sp.y, 0});
    row->SetActive(false);
    if (CollectItem) CollectItem(row, was);
}

void UIDynamic::OnScroll() {
    if (curScrollPerLineIndex == -1) return;
    const int line = layout.CurrentLine(ContentOffset(), maxAnchorPos_);
    if (line != curScrollPerLineIndex) FillWindow(line, false);
}

void UIDynamic::JumpToIndex(int index) {
    engine::ScrollRect* s = scrollRect.Get();
    if (!s) return;
    const float t = layout.JumpNormalized(index, ViewSize(), maxAnchorPos_);
    if (layout.scrollAxis == Arrangement::Vertical) {
        s->SetVerticalNormalizedPosition(t);
    } else {
        s->SetHorizontalNormalizedPosition(t);
    }
    // Fills the window before returning, without relying on a scroll event. If an event has
    // already done so, the line is unchanged and this does nothing.
    OnScroll();
}

void UIDynamic::Reset() {
    if (!scrollRect) scrollRect = GetGameObject()->GetComponentInParent<engine::ScrollRect>();
    if (engine::RectTransform* c = content.Get()) {
        c->SetAnchorMin({0, 1});
        c->SetAnchorMax({0, 1});
        c->SetPivot({0, 1});
        c->SetAnchoredPosition({0, 0});
    }
}

void UIDynamic::SortChild() {
    Reset();
    engine::RectTransform* c = content.Get();
    if (!c) return;
    engine::GameObject* parent = c->GetGameObject();
    // Uses sibling order as the index, not DataIndex, so it also works on children that are not
    // list rows.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (auto* rt = parent->GetChild(i)->GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition(layout.Position(i));
}

void UIDynamic::ReadFields(const engine::TemplateFields& f) {
    if (f.Has("padding")) {
        const auto& p = f.Json()["padding"];
        // Anything but four whole numbers is reported and leaves the current padding in place; a
        // bad scrollAxis is treated likewise.
        if (p.is_array() && p.size() == 4 && std::all_of(p.begin(), p.end(), [](auto& v) { return v.is_number_integer(); })) {
            layout.padding = {p[0].get<int>(), p[1].get<int>(), p[2].get<int>(), p[3].get<int>()};
        } else {
            f.Error("padding", "must be [left, right, top, bottom] whole numbers");
        }
    }
    layout.cellSize = f.Vec2("cellSize", layout.cellSize);
    layout.spacing = f.Vec2("spacing", layout.spacing);
    if (f.Has("scrollAxis")) {
        const auto& a = f.Json()["scrollAxis"];
        if (a == "Horizontal" || a == 0) {
            layout.scrollAxis = Arrangement::Horizontal;
        } else if (a == "Vertical" || a == 1) {
            layout.scrollAxis = Arrangement::Vertical;
        } else {
            f.Error("scrollAxis", "must be Horizontal or Vertical");
        }
    }
    layout.constraintCount = f.Int("constraintCount", layout.constraintCount);
    layout.lineCountInView = f.Int("lineCountInView", layout.lineCountInView);
    if (auto* s = f.ComponentAs<engine::ScrollRect>("scrollRect")) scrollRect = s;
    if (auto* c = f.ComponentAs<engine::RectTransform>("content")) content = c;
    if (auto* t = f.Object("goItemPrefab")) goItemPrefab = t;
    ItemFadeIn = f.Bool("ItemFadeIn", ItemFadeIn);
    needSort = f.Bool("needSort", needSort);
}
