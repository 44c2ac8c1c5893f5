#pragma once
// The bindings of the level map (Bottom canvas): the map's scroll view with the chapter background
// parent, the head marker, the two cards, the sliding chapter panel with its list, the bottom bar
// and the cloud.
#include "framework/screens/UIBase.h"

namespace engine {
class GameObject;
class Image;
class ScrollRect;
}  // namespace engine
class PassEventButton;
class UIButton;

class LevelUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::Transform* root) override;

protected:
    engine::Ref<engine::GameObject> Gobj_Content;                           // "Content"
    engine::Ref<engine::ScrollRect> ScrR_SVLevel;                           // "Content/Level/SVLevel"
    engine::Ref<engine::GameObject> Gobj_ContentChapterBG;                  // ".../SVLevel/Viewport/ContentChapterBG"
    engine::Ref<engine::GameObject> Gobj_Head;                              // "Content/Level/Head"
    engine::Ref<UIButton> Btn_CurPos;                                       // "Content/Level/CurPos"
    engine::Ref<engine::GameObject> Gobj_ChooseLevelItem_Last;              // "Content/Level/ChooseLevelItem_Last"
    engine::Ref<engine::GameObject> Gobj_ChooseLevelItem_Cur;               // "Content/Level/ChooseLevelItem_Cur"
    engine::Ref<engine::GameObject> Gobj_Chapter;                           // "Content/Chapter/Chapter"
    engine::Ref<UIButton> Btn_OpenChapter;                                  // ".../Chapter/OpenChapter"
    engine::Ref<UIButton> Btn_CloseChapter;                                 // ".../Chapter/CloseChapter"
    engine::Ref<PassEventButton> Gobj_CloseChapter_CloseChapterPassEvent;  // ".../CloseChapter/CloseChapterPassEvent"
    engine::Ref<engine::GameObject> Gobj_SVChapter;                         // ".../Chapter/SVChapter"
    engine::Ref<engine::Image> Img_SVChapter;
    engine::Ref<engine::ScrollRect> ScrR_SVChapter;
    engine::Ref<engine::GameObject> Gobj_ContentChapter;  // ".../SVChapter/Viewport/ContentChapter"
    engine::Ref<UIButton> Btn_Close;                      // "Content/BGBtm/Close"
    engine::Ref<UIButton> Btn_Bag;                        // "Content/BGBtm/Bag"
    engine::Ref<engine::GameObject> Gobj_Cloud;           // "Content/Cloud"
};
