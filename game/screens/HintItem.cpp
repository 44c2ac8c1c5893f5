/*
 * Runs one toast row from fade-in to removal. SetInfo fills and lays out the row, starts the clock
 * and fades it in. FixedUpdate or an outside caller then triggers DoEndAnimation, whose move tween
 * finishes in OnEndAnimationComplete, which hides the row and fires the callback. isUsed and isEnd
 * carry the state between these steps; SetInfo sets both afresh, so a row that has left can be
 * used again.
 */
#include "screens/HintItem.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/HintData.h"

namespace {

engine::Color WithAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

void SetAlpha(engine::Graphic* g, float a) {
    if (g) g->SetColor(WithAlpha(g->GetColor(), a));
}

// Asks for the object's own flag, since HintUI calls SetInfo, and with it FadeAll, while a pooled
// row is still inactive.
bool Shown(const engine::Component* c) { return c && c->GetGameObject() && c->GetGameObject()->ActiveSelf(); }

}  // namespace

void HintItem::SetInfo(const HintData& data, std::function<void(HintItem*)> hideCallBack) {
    // A rise still running would keep moving the row after it has been given a new hint.
    engine::Tween::Kill(*GetTransform());
    engine::Text* info = Txt_info.Get();
    engine::Image* icon = Img_ItemIcon.Get();
    engine::Text* info2 = Txt_info2.Get();
    if (info) {
        info->SetText(data.info);
        SetAlpha(info, 0.0f);
    }
    float extraWidth = 0.0f;
    if (data.iconName.empty()) {
        if (icon) icon->GetGameObject()->SetActive(false);
        if (info2) info2->SetText("");
    } else if (icon) {
        icon->GetGameObject()->SetActive(true);
        icon->SetColor(WithAlpha(engine::Color::White(), 0.0f));
        // A sprite named only by atlas and frame does not know its size until drawn: the
        // template's size stands then.
        if (icon->PreferredWidth() > 0.0f) icon->SetNativeSize();
        if (auto* rt = icon->GetRectTransform()) extraWidth = rt->SizeDelta().x;
        if (info2) {
            info2->SetText(data.info2);
            if (!data.info2.empty()) {
                SetAlpha(info2, 0.0f);
                extraWidth += info2->PreferredWidth();
            }
        }
    }
    // The first words move left by half the width of what follows them: a 40-unit icon and 60
    // units of text give an x of -50.
    if (info) info->GetTransform()->SetLocalPosition({-extraWidth / 2.0f, 0.0f, 0.0f});
    if (engine::Image* bg = Img_BG.Get()) bg->SetColor(WithAlpha(engine::Color::White(), 0.0f));

    hideCallBack_ = std::move(hideCallBack);
    currentTime = engine::Time::GameTime();
    isUsed = true;
    isEnd = false;
    FadeAll(1.0f, inAniTime);
}

void HintItem::FixedUpdate() {
    if (isUsed && engine::Time::GameTime() - currentTime >= MAX_DISPLAY_TIME) DoEndAnimation();
}

void HintItem::DoEndAnimation() {
    if (isEnd) return;
    isEnd = true;
    // Clearing isUsed stops FixedUpdate from counting and makes HudReport pass over the row.
    isUsed = false;
    FadeAll(0.0f, outAniTime);
    engine::Transform* t = GetTransform();
    engine::Tween::LocalMoveY(*t, t->LocalPosition().y + kRise, outAniTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<HintItem>(this)] {
            if (HintItem* item = self.Get()) item->OnEndAnimationComplete();
        });
}

void HintItem::OnEndAnimationComplete() {
    GetGameObject()->SetActive(false);
    // The callback leaves the member before it runs, so a SetInfo made from inside it can store a
    // new one without losing it.
    auto done = std::move(hideCallBack_);
    hideCallBack_ = nullptr;
    if (done) done(this);
}

void HintItem::FadeAll(float alpha, float seconds) {
    // A fade still running (an end that cuts the fade-in short) gives way to the new one.
    auto fade = [alpha, seconds](engine::Graphic* g) {
        if (!g) return;
        engine::Tween::Kill(*g);
        engine::Tween::FadeMember(*g, &engine::Graphic::GetColor, &engine::Graphic::SetColor, alpha, seconds);
    };
    fade(Img_BG.Get());
    fade(Txt_info.Get());
    if (Shown(Txt_info2.Get())) fade(Txt_info2.Get());
    if (Shown(Img_ItemIcon.Get())) fade(Img_ItemIcon.Get());
}

void HintItem::ReadFields(const engine::TemplateFields& fields) {
    if (auto* c = fields.ComponentAs<engine::Image>("Img_BG")) Img_BG = c;
    if (auto* c = fields.ComponentAs<engine::Text>("Txt_info")) Txt_info = c;
    if (auto* c = fields.ComponentAs<engine::Image>("Img_ItemIcon")) Img_ItemIcon = c;
    if (auto* c = fields.ComponentAs<engine::Text>("Txt_info2")) Txt_info2 = c;
}

void HintItem::RemapReferences(const engine::CloneContext& ctx) {
    // Until this runs, a copy still refers to the graphics of the row it was copied from.
    Img_BG = ctx.Map(Img_BG);
    Txt_info = ctx.Map(Txt_info);
    Img_ItemIcon = ctx.Map(Img_ItemIcon);
    Txt_info2 = ctx.Map(Txt_info2);
}
