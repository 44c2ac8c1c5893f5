/*
 * Fills one chapter row and passes taps to onChoose. SetData binds the widgets on first use, then
 * sets icon, name and lock from the chapter's unlock state, which the tap handler checks again.
 */
#include "screens/ChapterItem.h"

#include "Config/ChapterData.h"
#include "board/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/widgets/UIButton.h"
#include "screens/ScreenAtlas.h"

void ChapterItem::Bind() {
    // SetData runs this for every fill; the guard keeps a tap from calling onChoose more than
    // once.
    if (bound_) return;
    bound_ = true;
    engine::GameObject* root = GetGameObject();
    BtnChoose = root->GetComponent<UIButton>();
    if (engine::GameObject* o = root->Find("ImgIcon")) ImgIcon = o->GetComponent<engine::Image>();
    if (engine::GameObject* o = root->Find("TxtChapter")) TxtChapter = o->GetComponent<engine::Text>();
    ObjLock = root->Find("ObjLock");
    if (UIButton* b = BtnChoose.Get())
        b->OnClick().AddListener([this] {
            // Reads the members at tap time, so a refilled row reports its new chapter.
            if (isUnlock && chapterData && onChoose) onChoose(*chapterData);
        }, Life());
}

void ChapterItem::SetData(const Config::ChapterData& row, ScreenAtlas* atlas) {
    Bind();
    chapterData = &row;
    isUnlock = GameLogic::LevelManager::Instance().IsLevelUnlock(GameLogic::ELevelMode::Normal, row.StartID);
    if (engine::Image* icon = ImgIcon.Get()) {
        // Without a loaded atlas the icon keeps its present sprite.
        if (atlas && atlas->Loaded()) ScreenAtlas::SetImage(icon, atlas->Sprite(row.Icon));
        // Null is set explicitly so that a row once locked loses the grey material.
        icon->material = isUnlock ? nullptr : CommonFunction::MAT_CAPTERLOCK();
    }
    if (engine::Text* t = TxtChapter.Get()) t->SetText(isUnlock ? row.Name : "");
    if (engine::GameObject* lock = ObjLock.Get()) lock->SetActive(!isUnlock);
}
