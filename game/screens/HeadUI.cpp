/*
 * Keeps a row of three heart images in step with the hit points in PlayerData. OnInitialize
 * gathers the bound references into arrays and takes a first reading. OnShow and the change
 * message both go through OnChangeHP, which reads the store afresh and compares it with curhp. The
 * listener and the effect timers hang on ShownLife().
 */
#include "screens/HeadUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "progress/PlayerData.h"

using Extend::Event::Callback;

namespace {
int StoredHP() {
    PlayerData* data = PlayerData::Instance();
    return data ? data->HP() : 0;
}
}  // namespace

void HeadUI::OnInitialize(engine::Transform* root) {
    HeadUIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    ImgBloods = {Img_Blood1, Img_Blood2, Img_Blood3};
    EffBloods = {Gobj_Eff_1, Gobj_Eff_2, Gobj_Eff_3};
    curhp = StoredHP();
}

void HeadUI::OnShow(const UIArgs& args) {
    HeadUIBase::OnShow(args);
    // The atlas is loaded before the first refresh, since OnChangeHP gives the hearts a null
    // sprite while it is not loaded.
    uiAtlas.Load();
    MessageCenter::AddListener(MessageID::UI_GAME_PLAYER_CHANGE_HP, Callback<int>(this, &HeadUI::OnChangeHP, "OnChangeHP").Under(ShownLife()));
    OnChangeHP(curhp);
}

void HeadUI::OnClose() {
    HeadUIBase::OnClose();
    uiAtlas.Release();
    // Their hide timers went with the showing.
    for (const auto& effect : EffBloods) {
        if (engine::GameObject* e = effect.Get()) e->SetActive(false);
    }
}

void HeadUI::OnChangeHP(int) {
    const int old = curhp;
    curhp = StoredHP();
    for (int i = 0; i < 3; ++i) {
        engine::Image* heart = ImgBloods[static_cast<size_t>(i)].Get();
        if (heart) ScreenAtlas::SetImage(heart, uiAtlas.Loaded() ? uiAtlas.Sprite(i < curhp ? BloodSpr_True : BloodSpr_False) : nullptr);
    }
    // From 1 to 3 hit points, indices 1 and 2 flash; after a loss old is above curhp and the loop
    // does not run.
    for (int i = old < 0 ? 0 : old; i < curhp && i < 3; ++i) {
        engine::GameObject* effect = EffBloods[static_cast<size_t>(i)].Get();
        if (!effect) continue;
        effect->SetActive(true);
        engine::Ref<engine::GameObject> ref(effect);
        Scheduler::Instance().AddTimer(kEffectSeconds, false, Callback<>([ref] {
                                                                if (engine::GameObject* e = ref.Get()) e->SetActive(false);
                                                            }).Under(ShownLife()));
    }
}
