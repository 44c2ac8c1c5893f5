#pragma once
// A recycling list inside a scroll view: only the rows of `lineCountInView` lines around the
// current scroll position exist; rows scrolled out of that window are hidden and reused for the
// indexes that scroll in. Rows are copies of a template, placed by the layout arithmetic of
// UIDynamicLayout, named after their data index, and refreshed through UpdateItem / UpdateItem2.
// Rows are never destroyed while the list lives.
//
// Template fields: "padding" [left, right, top, bottom], "cellSize" [w, h], "spacing" [x, y],
// "scrollAxis" ("Horizontal"/"Vertical" or 0/1), "constraintCount", "lineCountInView",
// "scrollRect" / "content" / "goItemPrefab" (references), "ItemFadeIn", "needSort".
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/widgets/UIDynamicLayout.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
class ScrollRect;
class TemplateFields;
}  // namespace engine

// Added to every row of a UIDynamic.
class UIDynamicItem : public engine::Component {
public:
    UIDynamicItem() = default;
    int DataIndex = -1;  // -1 while free
    int ItemIndex = 0;   // the row's creation number
    engine::RectTransform* RTTrans();
    // The row's canvas group, added on first need (fading).
    engine::CanvasGroup* CanvasGroupOf();

    std::string TypeName() const override { return "UIDynamicItem"; }
    ENGINE_CLONEABLE(UIDynamicItem)

protected:
    UIDynamicItem(const UIDynamicItem& other) : engine::Component(other), DataIndex(other.DataIndex), ItemIndex(other.ItemIndex) {}

private:
    engine::Ref<engine::RectTransform> rt_;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

class UIDynamic : public engine::Component {
public:
    static constexpr const char* kMissingTemplate = "异常。UIWarpContent addChild(goPrefab = null  || parent = null)";
    static constexpr float kFadeSeconds = 0.2f;

    UIDynamic() = default;

    std::function<void(engine::GameObject*, int)> UpdateItem;
    std::function<void(engine::GameObject*, int, int)> UpdateItem2;
    std::function<void(engine::GameObject*, int)> CollectItem;

    UIDynamicLayout layout;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::GameObject> goItemPrefab;
    bool ItemFadeIn = false;
    bool needSort = false;

    // Shows `count` data items (see the header for what is kept).
    void Init(int count);
    // Init again with the current count.
    void RefreshGrid() { Init(dataCount); }
    // Scrolls so that the line of `index` is centred when the range allows.
    void JumpToIndex(int index);
    // Layout tools: pin the content to the top-left corner at offset zero and take the scroll view
    // from the parents when none is set (Reset); then also place every child of the content by its
    // order (SortChild).
    void Reset();
    void SortChild();

    int DataCount() const { return dataCount; }
    float MaxAnchorPos() const { return maxAnchorPos_; }
    int CurrentLineIndex() const { return curScrollPerLineIndex; }
    // Rows in use, in window order of creation; free rows.
    const std::vector<UIDynamicItem*>& ItemsInUse() const { return listItem; }
    size_t FreeCount() const { return unUseItem.size(); }
    int RowsCreated() const { return _itemIndex; }

    void ReadFields(const engine::TemplateFields& fields);
    std::string TypeName() const override { return "UIDynamic"; }
    ENGINE_CLONEABLE(UIDynamic)
    void RemapReferences(const engine::CloneContext& ctx) override;

protected:
    // A copy has the settings, no rows and no callbacks.
    UIDynamic(const UIDynamic& other);
    void Awake() override;
    void OnDestroy() override;

private:
    // Follows the scroll view's changes (set up on wake, or on the first Init for lists set up by code).
    void Listen();
    float ViewSize() const;
    engine::Vector2 ContentOffset() const;
    void UpdateContentSize();
    void FillWindow(int startLine, bool refresh);
    void CreateItem(int dataIndex, bool first, int windowFirst);
    void Recycle(UIDynamicItem* item);
    void Place(UIDynamicItem* item, int dataIndex);
    void Refresh(UIDynamicItem* item);
    void OnScroll();

    int dataCount = 0;
    int lastDataCount = 0;
    int curScrollPerLineIndex = -1;
    float maxAnchorPos_ = 0.0f;
    std::vector<UIDynamicItem*> listItem;
    std::vector<UIDynamicItem*> unUseItem;
    int _itemIndex = 0;
    int scrollListener_ = 0;
    engine::Ref<engine::ScrollRect> listened_;
};
