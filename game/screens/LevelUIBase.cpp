/*
 * Resolves the level map's widgets from fixed paths under the screen root and stores them in the
 * protected handles that the derived screen works with. The paths mirror the prefab's hierarchy,
 * so renaming or moving a node there means changing its string here as well.
 */
#include "screens/LevelUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/widgets/PassEventButton.h"
#include "framework/widgets/UIButton.h"

void LevelUIBase::OnInitialize(engine::Transform* root) {
    UIBase::OnInitialize(root);
    Gobj_Content = BindObject(root, "Content");
    ScrR_SVLevel = Bind<engine::ScrollRect>(root, "Content/Level/SVLevel");
    Gobj_ContentChapterBG = BindObject(root, "Content/Level/SVLevel/Viewport/ContentChapterBG");
    Gobj_Head = BindObject(root, "Content/Level/Head");
    Btn_CurPos = Bind<UIButton>(root, "Content/Level/CurPos");
    Gobj_ChooseLevelItem_Last = BindObject(root, "Content/Level/ChooseLevelItem_Last");
    Gobj_ChooseLevelItem_Cur = BindObject(root, "Content/Level/ChooseLevelItem_Cur");
    Gobj_Chapter = BindObject(root, "Content/Chapter/Chapter");
    Btn_OpenChapter = Bind<UIButton>(root, "Content/Chapter/Chapter/OpenChapter");
    Btn_CloseChapter = Bind<UIButton>(root, "Content/Chapter/Chapter/CloseChapter");
    // Despite the Gobj_ prefix this handle holds the PassEventButton component, not the
    // GameObject.
    Gobj_CloseChapter_CloseChapterPassEvent = Bind<PassEventButton>(root, "Content/Chapter/Chapter/CloseChapter/CloseChapterPassEvent");
    // One node gives three handles: the object itself, its Image and its ScrollRect. All three
    // calls must keep the same path.
    Gobj_SVChapter = BindObject(root, "Content/Chapter/Chapter/SVChapter");
    Img_SVChapter = Bind<engine::Image>(root, "Content/Chapter/Chapter/SVChapter");
    ScrR_SVChapter = Bind<engine::ScrollRect>(root, "Content/Chapter/Chapter/SVChapter");
    Gobj_ContentChapter = BindObject(root, "Content/Chapter/Chapter/SVChapter/Viewport/ContentChapter");
    Btn_Close = Bind<UIButton>(root, "Content/BGBtm/Close");
    Btn_Bag = Bind<UIButton>(root, "Content/BGBtm/Bag");
    Gobj_Cloud = BindObject(root, "Content/Cloud");
}
