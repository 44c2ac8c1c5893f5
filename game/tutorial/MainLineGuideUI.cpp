/*
 * Shows one main-line guide at a time over a shared backdrop, finger and lock. OnShow() takes a
 * guide number and an optional step, gets the guide from GuideOf(), which makes it on first use
 * and keeps it in guideDic, and puts it in place of the current one. Touches on the backdrop and
 * outside requests end up in the guide's own CloseGuide(). The current guide and the backdrop's
 * parts are static, so ShownReport() can read them without the screen object.
 */
#include "tutorial/MainLineGuideUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "tutorial/GuideLineBase.h"
#include "tutorial/GuideLineShaderController.h"
#include "tutorial/GuideLockDelay.h"

namespace {
void Close() { UIManager::Instance().CloseGameUI(MainLineGuideUI::NAME); }
}  // namespace

void MainLineGuideUI::OnInitialize(engine::Transform* root) {
    MainLineGuideUIBase::OnInitialize(root);
    engine::GameObject* bg = Gobj_BGMask.Get();
    Btn_BGMask = bg ? bg->GetComponent<UIButton>() : nullptr;
    if (UIButton* button = Btn_BGMask.Get()) {
        button->OnClick().AddListener([this] { BtnEvnt_BGMask(); }, Life());
        button->SetCDTimer(0.0f);  // every touch on the backdrop counts
    }
    imgbg = bg ? bg->GetComponent<engine::Image>() : nullptr;
    BGShaderControl = bg ? bg->GetComponent<GuideLineShaderController>() : nullptr;
    if (GuideLineShaderController* shader = BGShaderControl.Get()) shader->Init();
    else MDebug::LogError(std::string(NAME) + ": no GuideLineShaderController on \"BGMask\"");
    ObjFinger = Gobj_Finger.Get();
    engine::GameObject* lock = Gobj_Lock.Get();
    lockDelay = lock ? lock->GetComponent<GuideLockDelay>() : nullptr;
    if (!lockDelay.Get()) MDebug::LogError(std::string(NAME) + ": no GuideLockDelay on \"Lock\"");
}

void MainLineGuideUI::OnShow(const UIArgs& args) {
    MainLineGuideUIBase::OnShow(args);
    if (engine::GameObject* finger = ObjFinger.Get()) finger->SetActive(false);
    if (GuideLockDelay* lock = lockDelay.Get()) lock->SetCloseTime();
    // Opened without arguments, the screen only resets the finger and the lock; the current guide
    // is neither changed nor started.
    if (args.empty()) return;

    const int* id = UIArg<int>(args, 0);
    const int* step = args.size() > 1 ? UIArg<int>(args, 1) : nullptr;
    // End is exclusive: 0 up to End - 1 pass, while End itself and negative numbers are refused.
    const bool known = id && *id >= 0 && *id < static_cast<int>(GuideLineID::End);
    // Accepts a guide number alone or a number with a step. A second argument that is not an int
    // is refused, not ignored, so the guide does not start at the wrong step.
    if (!known || (args.size() > 1 && !step) || args.size() > 2) {
        MDebug::LogError("不存在的引导" + (id ? std::to_string(*id) : std::string("(不是引导编号)")));
        Close();
        return;
    }
    GuideLineBase* guide = GuideOf(*id);
    if (!guide) return;

    GuideLineBase* shown = curGuide.Get();
    if (shown != guide) {
        if (shown) {
            // The outgoing guide's delayed work must be cancelled, as it could otherwise still
            // change the backdrop that the new guide is using.
            shown->CancelDelayed();
            shown->GetGameObject()->SetActive(false);
        }
        curGuide = guide;
        guide->ClearGuide();
    } else if (!shown) {
        curGuide = guide;
        guide->ClearGuide();
    }
    // Needed for a kept guide as well as a new one, since a guide that was replaced earlier had
    // its object switched off above.
    guide->GetGameObject()->SetActive(true);
    if (step) guide->ShowGuide(*id, *step);
    else guide->ShowGuide(*id);
}

GuideLineBase* MainLineGuideUI::GuideOf(int id) {
    // An entry whose object has since been destroyed reads as null; it is then made anew and
    // overwritten at the end.
    if (auto it = guideDic.find(id); it != guideDic.end() && it->second.Get()) return it->second.Get();
    const std::string name = GuideLineName(id);
    engine::GameObject* made = ABSystem::ObjectManager::Instance().Instantiate(ABSourcePath::GetUIPrefabPath(name), Gobj_Content.Get(), false,
                                                                                EAllocType::Persistent);
    if (!made) {
        MDebug::LogError("未知预设" + name);
        Close();
        return nullptr;
    }
    GuideLineBase* guide = made->GetComponent<GuideLineBase>();
    if (!guide) {
        MDebug::LogError("不存在的引导" + std::to_string(id));
        // The object has no guide component, so it is hidden and left out of guideDic; a later
        // request tries again.
        made->SetActive(false);
        Close();
        return nullptr;
    }
    // The finger draws above the guides' objects.
    if (engine::GameObject* finger = ObjFinger.Get()) finger->GetTransform()->SetAsLastSibling();
    guideDic[id] = guide;
    return guide;
}

void MainLineGuideUI::OnClose() {
    MainLineGuideUIBase::OnClose();
    // A step's delayed lighting or dialogue must not come back over a closed screen.
    if (GuideLineBase* guide = curGuide.Get()) guide->CancelDelayed();
}

void MainLineGuideUI::BtnEvnt_BGMask() {
    GuideLineShaderController* shader = BGShaderControl.Get();
    GuideLineBase* guide = curGuide.Get();
    if (!guide) return;
    // While a target is lit with LightValid, touches on the backdrop are ignored and the guide
    // stays. With another raycast type, or with no target at all, a touch anywhere on the backdrop
    // closes it.
    if (!shader || !shader->Target() || shader->RaycastType() != GuideRaycastType::LightValid) guide->CloseGuide();
}

void MainLineGuideUI::SetBtnBGState(bool state) {
    // Switches the image only, not the object, so the button and shader controller found on it
    // stay in place. ShownReport() gives "lit" as false while the image is off.
    if (engine::Image* image = imgbg.Get()) image->SetEnabled(state);
}

void MainLineGuideUI::CloseGuide(GuideLineID guideid) {
    GuideLineBase* guide = curGuide.Get();
    // Comparing the number keeps a late request for one guide from closing another that has taken
    // its place.
    if (guide && guide->GuideID == guideid && UIManager::Instance().IsTheUIShowing(NAME)) guide->CloseGuide();
}
