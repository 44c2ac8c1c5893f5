/*
 * Moves one counter row in and out, counts down its stay and shows its number. Init must come
 * first, as it sets the line, the stay and the move-out callback that the other methods use.
 * MoveIn leads to EndMoveIn, after which Update counts the stay down and calls MoveOut, which
 * leads to EndMoveOut and the owner's callback. Timed rows get there through a tween, always-shown
 * rows within the same call.
 */
#include "screens/IGSUI_SourceNumItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::RectTransform* IGSUI_SourceNumItem::RTrans() const { return dynamic_cast<engine::RectTransform*>(GetTransform()); }

void IGSUI_SourceNumItem::Init(uint32_t id, int index, int num, float showTime, std::function<void(IGSUI_SourceNumItem*)> onMoveOut) {
    // The old move has to die before the row is reused, or its completion would act on the new
    // material. Callbacks still waiting are dropped without being run.
    _tweener.Kill();
    _movingIn = _movingOut = false;
    _moveInDone.clear();
    SourceID = id;
    ItemIndex = index;
    _curSourceNum = num;
    _showTime = showTime;
    _isAlwaysShow = showTime <= 0.0f;
    _showTimeFactor = showTime;
    _isShowing = false;
    _onMoveOut = std::move(onMoveOut);
    ShowNum();
    GetTransform()->SetLocalPosition({HidePosX, LineY(), 0.0f});
    if (engine::Image* pop = Img_IconForAnim.Get()) pop->GetGameObject()->SetActive(false);
}

void IGSUI_SourceNumItem::MoveIn(std::function<void()> done) {
    if (done) _moveInDone.push_back(std::move(done));
    if (_movingIn) return;  // the running move-in calls every waiting callback
    // Killing the tween keeps EndMoveOut from running, so the owner is not told that the row has
    // left.
    if (_movingOut) {
        _tweener.Kill();
        _movingOut = false;
    }
    // A row that already stands shown counts its new stay from here; one coming from outside
    // starts counting when the move ends.
    _showTimeFactor = _showTime;
    const engine::Vector3 shown{ShowPosX, LineY(), 0.0f};
    if (_isAlwaysShow) {
        GetTransform()->SetLocalPosition(shown);
        EndMoveIn();
        return;
    }
    _movingIn = true;
    _tweener = engine::Tween::LocalMove(*GetTransform(), shown, kMoveSeconds).SetEase(engine::Ease::Linear).OnComplete([self = engine::Ref<IGSUI_SourceNumItem>(this)] {
        if (IGSUI_SourceNumItem* row = self.Get()) row->EndMoveIn();
    });
}

void IGSUI_SourceNumItem::EndMoveIn() {
    _movingIn = false;
    _isShowing = true;
    // The list is taken out before the calls because a callback may call MoveIn again, which
    // appends to _moveInDone and would upset a loop over it.
    auto waiting = std::move(_moveInDone);
    _moveInDone.clear();
    for (auto& done : waiting)
        if (done) done();
}

void IGSUI_SourceNumItem::MoveOut() {
    if (_movingOut) return;
    _isShowing = false;
    if (_movingIn) {
        // The pickups waiting for this row go on to it now.
        _tweener.Kill();
        EndMoveIn();
        // EndMoveIn has just marked the row as shown, so the flag is cleared again for the way
        // out.
        _isShowing = false;
    }
    const engine::Vector3 hidden{HidePosX, LineY(), 0.0f};
    if (_isAlwaysShow) {
        GetTransform()->SetLocalPosition(hidden);
        EndMoveOut();
        return;
    }
    _movingOut = true;
    _tweener = engine::Tween::LocalMove(*GetTransform(), hidden, kMoveSeconds).SetEase(engine::Ease::Linear).OnComplete([self = engine::Ref<IGSUI_SourceNumItem>(this)] {
        if (IGSUI_SourceNumItem* row = self.Get()) row->EndMoveOut();
    });
}

void IGSUI_SourceNumItem::EndMoveOut() {
    // Cleared before the callback, which may put the row back into use.
    _movingOut = false;
    if (_onMoveOut) _onMoveOut(this);
}

void IGSUI_SourceNumItem::Update() {
    if (!_isShowing || _isAlwaysShow) return;
    _showTimeFactor -= engine::Time::DeltaTime();
    // MoveOut clears _isShowing, so the countdown stops after this call.
    if (_showTimeFactor <= 0.0f) MoveOut();
}

void IGSUI_SourceNumItem::AddNum(int count) {
    _curSourceNum += count;
    ShowNum();
    if (engine::Image* pop = Img_IconForAnim.Get()) {
        // Activating an object that is already active changes nothing, so it is switched off first
        // to make each addition start the pop anew.
        pop->GetGameObject()->SetActive(false);
        pop->GetGameObject()->SetActive(true);
    }
}

void IGSUI_SourceNumItem::ShowNum() {
    if (engine::Text* num = Txt_Num.Get()) num->SetText(std::to_string(_curSourceNum));
}

void IGSUI_SourceNumItem::ReadFields(const engine::TemplateFields& fields) {
    // A reference missing from the template leaves the member as it was, and the positions
    // likewise fall back to their current values.
    if (auto* c = fields.ComponentAs<engine::Image>("Img_Icon")) Img_Icon = c;
    if (auto* c = fields.ComponentAs<engine::Image>("Img_IconForAnim")) Img_IconForAnim = c;
    if (auto* c = fields.ComponentAs<engine::Text>("Txt_Num")) Txt_Num = c;
    ShowPosX = fields.Float("ShowPosX", ShowPosX);
    HidePosX = fields.Float("HidePosX", HidePosX);
}

void IGSUI_SourceNumItem::RemapReferences(const engine::CloneContext& ctx) {
    // The copy constructor leaves these pointing at the source row's children; mapping them gives
    // the copy its own icons and text, so it does not write its number into the source row.
    Img_Icon = ctx.Map(Img_Icon);
    Img_IconForAnim = ctx.Map(Img_IconForAnim);
    Txt_Num = ctx.Map(Txt_Num);
}
