/*
 * Drives the smithy screen: a tab picks one of three config lists, the list fills the weapon
 * cells, and the selected config row decides the model, texts, costs and buttons. Selecting a
 * weapon runs UpdateShowChoose, which goes on through UpdateSourceList to ShowSourceNum for the
 * costs and the top-up offer. The button actions change player data or guides, and bus messages
 * bring the result back into the cells and the panel. OnInitialize has to run before OnShow, which
 * reads the lists and bindings it fills.
 */
#include "screens/SmithyUI.h"

#include <string>

#include "Config/ConfigManger.h"
#include "Config/Const.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/helpers/StringFormatter.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/messaging/Scheduler.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "platform/RewardADBtnHandler.h"
#include "progress/PlayerData.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "screens/CellList.h"
#include "screens/HintManager.h"
#include "screens/ScreenAnalytics.h"
#include "screens/SourceItem.h"
#include "screens/WeaponEffect.h"
#include "screens/WeaponDurability.h"
#include "screens/WeaponItem.h"
#include "tutorial/GuideLineManager.h"

using Extend::Event::Callback;

namespace {

constexpr uint32_t kTextShort = 10;      // "not enough material"
constexpr uint32_t kTextFull = 11;       // "durability is full"
constexpr uint32_t kTextLockLevel = 12;  // "unlocked after level {0}"
constexpr uint32_t kTextLockBuild = 13;  // "unlocked at smithy level {0}"
constexpr const char* kMainLineGuideUI = "MainLineGuideUI";

GuideLineManager& Guide() { return GuideLineManager::Instance(); }
bool GuideIs(GuideLineID id) { return Guide().curGuideLineID == id; }

// Used for the log text in UpdateWeaponList. The return after the switch covers a number cast to
// the enum that matches none of its names.
const char* TypeName(EEquipType type) {
    switch (type) {
        case EEquipType::None: return "None";
        case EEquipType::Sword: return "Sword";
        case EEquipType::Shield: return "Shield";
        case EEquipType::Bow: return "Bow";
        case EEquipType::Armor: return "Armor";
        case EEquipType::Medicine: return "Medicine";
    }
    return "Unknown";
}

void Show(UIButton* b, bool on) {
    if (b) b->GetGameObject()->SetActive(on);
}

}  // namespace

void SmithyUI::OnInitialize(engine::Transform* root) {
    SmithyUIBase::OnInitialize(root);
    // Clicks are registered once under Life(), while OnShow adds its listeners at each showing
    // under ShownLife(). The two video buttons are not wired here: they get their action from
    // RewardADBtnShow each time they are offered.
    auto wire = [this](const engine::Ref<UIButton>& b, void (SmithyUI::*action)()) {
        if (UIButton* button = b.Get()) button->OnClick().AddListener([this, action] { (this->*action)(); }, Life());
    };
    wire(Btn_Create, &SmithyUI::BtnEvnt_Create);
    wire(Btn_Replenish, &SmithyUI::BtnEvnt_Replenish);
    wire(Btn_Use, &SmithyUI::BtnEvnt_Use);
    wire(Btn_Unload, &SmithyUI::BtnEvnt_Unload);
    wire(Btn_FreeAddSource, &SmithyUI::BtnEvnt_FreeAddSource);
    wire(Btn_Close, &SmithyUI::BtnEvnt_Close);
    wire(Btn_Bag, &SmithyUI::BtnEvnt_Bag);
    const engine::Ref<engine::Toggle>* tabs[] = {&Tog_Tog_1, &Tog_Tog_2, &Tog_Tog_3};
    for (int n = 1; n <= 3; ++n)
        if (engine::Toggle* t = tabs[n - 1]->Get()) t->OnValueChanged().AddListener([this, n](bool on) { OnToggle(n, on); }, Life());
    FitContentToTallScreen(root);

    if (const auto* table = Config::ConfigManger::Instance().GetConfig<Config::EquipDataConfig>()) {
        datalistSword = table->GetDataByType(static_cast<int32_t>(EEquipType::Sword));
        datalistShield = table->GetDataByType(static_cast<int32_t>(EEquipType::Shield));
        datalistBow = table->GetDataByType(static_cast<int32_t>(EEquipType::Bow));
    }
    // A type without config rows loses its tab. If the config table is not found, the three lists
    // stay empty and all three tabs are hidden.
    const std::vector<const Config::EquipData*>* lists[] = {&datalistSword, &datalistShield, &datalistBow};
    for (int n = 0; n < 3; ++n)
        if (engine::Toggle* t = tabs[n]->Get()) t->GetGameObject()->SetActive(!lists[n]->empty());
}

void SmithyUI::OnShow(const UIArgs& args) {
    SmithyUIBase::OnShow(args);
    MessageCenter::AddListener(MessageID::UI_SOURCE_CHANGE, Callback<>([this] { OnSourceChange(); }).Under(ShownLife()));
    MessageCenter::AddListener(MessageID::UI_WEAPON_HAS_CHANGE, Callback<uint32_t>([this](uint32_t id) { OnWeaponHasChange(id); }).Under(ShownLife()));
    MessageCenter::AddListener(MessageID::UI_WEAPON_USE_CHANGE, Callback<uint32_t>([this](uint32_t id) { OnWeaponUseChange(id); }).Under(ShownLife()));
    // Durability shares the handler for equipping, because it also affects the panel (the refill
    // offer) and not just the cells.
    MessageCenter::AddListener(MessageID::UI_WEAPON_DURABILITY_CHANGE,
                               Callback<uint32_t>([this](uint32_t id) { OnWeaponUseChange(id); }).Under(ShownLife()));
    // Has to come before UpdateWeaponList and UpdateShowChoose, which take their sprites from the
    // atlas. OnClose releases it, so each showing loads it again.
    uiAtlas.Load();
    if (engine::GameObject* sv = Gobj_ScrollView.Get()) {
        auto* rt = sv->GetComponent<engine::RectTransform>();
        auto* parent = sv->GetParent() ? sv->GetParent()->GetComponent<engine::RectTransform>() : nullptr;
        if (rt && parent) rt->SetSizeDelta({parent->Width(), parent->Height()});
    }
    const engine::Ref<engine::Toggle>* tabs[] = {&Tog_Tog_1, &Tog_Tog_2, &Tog_Tog_3};
    // The tab survives from the last showing, so no toggle event need arrive now; the labels are
    // placed from the toggles' present state instead. A missing toggle counts as off.
    for (int n = 1; n <= 3; ++n) PlaceTabWord(n, tabs[n - 1]->Get() && tabs[n - 1]->Get()->IsOn());
    UpdateWeaponList();
    UpdateShowChoose();
    // The timer that hides the effect ends with the showing, so closing within three seconds of a
    // forge would otherwise leave the effect active for the next one.
    if (engine::GameObject* e = Gobj_EffectCreate.Get()) e->SetActive(false);
    ScreenAnalytics::OpenUI(NAME);
}

void SmithyUI::OnClose() {
    SmithyUIBase::OnClose();
    uiAtlas.Release();
}

void SmithyUI::onUpdateWeaponRedPoint(uint32_t) {
    UpdateWeaponList();
    UpdateShowChoose();
}

// ---- tabs and list

void SmithyUI::PlaceTabWord(int tab, bool on) {
    const engine::Ref<engine::GameObject>* words[] = {&Gobj_TogWord_1, &Gobj_TogWord_2, &Gobj_TogWord_3};
    if (engine::GameObject* w = words[tab - 1]->Get()) {
        w->GetTransform()->SetLocalPosition(on ? WordPos_True : WordPos_False);
        w->GetTransform()->SetLocalScale(on ? engine::Vector3{1, 1, 1} : engine::Vector3{0.9f, 0.9f, 1});
    }
}

void SmithyUI::OnToggle(int tab, bool on) {
    PlaceTabWord(tab, on);
    // The tab going off only moves its label. Rebuilding the list just for the tab going on keeps
    // one switch from rebuilding it twice.
    if (!on) return;
    // The tab number is cast straight to the enum, so tabs 1 to 3 must match the values of Sword,
    // Shield and Bow. A value outside those three would leave the previous list in place.
    CurTogEquipType = static_cast<EEquipType>(tab);
    UpdateWeaponList();
}

void SmithyUI::UpdateWeaponList() {
    switch (CurTogEquipType) {
        case EEquipType::Sword: curShowList = &datalistSword; break;
        case EEquipType::Shield: curShowList = &datalistShield; break;
        case EEquipType::Bow: curShowList = &datalistBow; break;
        default: break;  // another type keeps the list
    }
    if (!curShowList) {
        MDebug::Log(std::string("出现错误CurTogEquipType = ") + TypeName(CurTogEquipType));
        return;
    }
    // Counts the cells filled so far. Cells are reused from the front and the leftovers of a
    // longer list are hidden afterwards: going from five rows to three refills cells 0 to 2 and
    // hides 3 and 4. A null cell ends the filling early.
    size_t shown = 0;
    for (const Config::EquipData* row : *curShowList) {
        WeaponItem* cell = CellList::At(weaponItemList, Gobj_WeaponItem.Get(), shown, NAME);
        if (!cell) break;
        cell->SetValue(row, uiAtlas.Sprite(row->Icon), uiAtlas.SpriteOf(Img_choose_true.Get()), uiAtlas.SpriteOf(Img_choose_false.Get()),
                       [this](const Config::EquipData* r) { OnChooseWeapon(r); });
        cell->GetGameObject()->SetActive(true);
        ++shown;
    }
    CellList::HideFrom(weaponItemList, shown);
    UpdateAllItems();
    // The first weapon is picked only while nothing is selected, so a choice made in one tab stays
    // on the panel when another tab opens. OnChooseWeapon updates the marks itself, which is why
    // that call sits in the else.
    if (!curChooseWeapon && shown > 0) OnChooseWeapon(weaponItemList[0]->equipData);
    else UpdateChooseMarks();
}

// Hidden cells are skipped: they may still hold a row of the list shown before.
void SmithyUI::UpdateAllItems() {
    for (auto& ref : weaponItemList)
        if (WeaponItem* cell = ref.Get(); cell && cell->GetGameObject()->ActiveSelf()) cell->UpdateValue();
}

// Compares IDs, so no visible cell is marked while the selected weapon is not in the current tab's
// list.
void SmithyUI::UpdateChooseMarks() {
    for (auto& ref : weaponItemList)
        if (WeaponItem* cell = ref.Get(); cell && cell->GetGameObject()->ActiveSelf())
            cell->SetChoose(curChooseWeapon && cell->equipData && cell->equipData->ID == curChooseWeapon->ID);
}

// ---- the selected weapon

void SmithyUI::OnChooseWeapon(const Config::EquipData* row) {
    curChooseWeapon = row;
    // The tip flag is set the first time an unlocked weapon is selected. Selecting a locked one
    // leaves the flag alone, so it can still be set after the unlock.
    if (row && CommonFunction::CheckWeaponUnlock(*row))
        if (PlayerData* player = PlayerData::Instance(); player && !player->HasTipWeaponUnlock(row->ID)) player->SetTipWeaponUnlock(row->ID);
    UpdateShowChoose();
    UpdateChooseMarks();
}

// Hands the model back to the ObjectManager, then clears the reference so that a second call does
// nothing.
void SmithyUI::ReleaseModel() {
    if (engine::GameObject* model = curWeaponModel.Get()) ABSystem::ObjectManager::Instance().ReleaseObj(model);
    curWeaponModel.Reset();
}

// Redraws the whole panel for the selected row, and is also the one place where the old model is
// given back before a new one is made. An unlocked weapon not yet owned gets Create; an owned one
// gets Unload or Use, depending on whether it is equipped.
void SmithyUI::UpdateShowChoose() {
    ReleaseModel();
    const Config::EquipData* row = curChooseWeapon;
    if (!row) {
        for (UIButton* b : {Btn_Create.Get(), Btn_Replenish.Get(), Btn_Use.Get(), Btn_Unload.Get(), Btn_FreeAddSource.Get()}) Show(b, false);
        RewardADBtnHandler::RewardADBtnClose(Btn_ADReplenish.Get());
        RewardADBtnHandler::RewardADBtnClose(Btn_ADAddSource.Get());
        if (engine::Text* t = Txt_TextDes.Get()) t->SetText("");
        if (engine::Text* t = Txt_TextLock.Get()) t->SetText("");
        if (engine::GameObject* o = Gobj_ObjLock.Get()) o->SetActive(false);
        // Still needed with no selection: it clears the cost list and, through ShowSourceNum, the
        // offer flag.
        UpdateSourceList(false, false);
        return;
    }
    const uint32_t id = row->ID;
    const bool owned = CommonFunction::CheckWeaponHas(id);
    const bool unlocked = CommonFunction::CheckWeaponUnlock(*row);
    const bool equipped = CommonFunction::CheckWeaponUsed(id);
    Show(Btn_Create.Get(), unlocked && !owned);
    // A weapon with AutoRecover 1 gets no repair button, and UpdateSourceList lists no repair
    // costs for it.
    Show(Btn_Replenish.Get(), owned && row->AutoRecover != 1);
    Show(Btn_Unload.Get(), owned && equipped);
    Show(Btn_Use.Get(), owned && !equipped);
    // Both top-up buttons start hidden, and ShowSourceNum may show one again at the end of this
    // refresh. It returns early when there is no cost list, so without this step a button of the
    // previous weapon could stay.
    RewardADBtnHandler::RewardADBtnClose(Btn_ADAddSource.Get());
    Show(Btn_FreeAddSource.Get(), false);
    if (owned && !equipped && id == GuideLineManager::GuideWeaponID && GuideIs(GuideLineID::GuideLineSmithyWeapon))
        Guide().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 6);
    // Any missing durability is enough for the refill offer: 9 left of 10 shows it, 10 of 10
    // closes it.
    if (owned && WeaponDurability::Left(id) < row->Durability)
        RewardADBtnHandler::RewardADBtnShow(Btn_ADReplenish.Get(), [this] { BtnEvnt_ADReplenish(); }, AwardAdType::SmithyReplenish);
    else
        RewardADBtnHandler::RewardADBtnClose(Btn_ADReplenish.Get());

    std::string des, lock;
    if (unlocked) {
        des = CommonFunction::GetStringData(row->DesID);
    } else {
        // A negative requirement does not apply and leaves its text empty. With both set the texts
        // go on two lines; with one, joining them yields just that one.
        std::string level, build;
        if (row->UnlockLevelFinish >= 0) level = StringFormatter::Format(CommonFunction::GetStringData(kTextLockLevel), row->UnlockLevelFinish);
        if (row->UnlockBuildLv >= 0) build = StringFormatter::Format(CommonFunction::GetStringData(kTextLockBuild), row->UnlockBuildLv);
        lock = !level.empty() && !build.empty() ? StringFormatter::Format("{0}\n{1}", level, build) : level + build;
    }
    if (engine::Text* t = Txt_TextDes.Get()) t->SetText(des);
    if (engine::Text* t = Txt_TextLock.Get()) t->SetText(lock);
    if (engine::GameObject* o = Gobj_ObjLock.Get()) o->SetActive(!unlocked);

    if (!CommonFunction::IsConfigStringNull(row->ShowEffect) && Gobj_Model) {
        const std::string path = ABSourcePath::GetUIPrefabPath(row->ShowEffect);
        curWeaponModel = ABSystem::ObjectManager::Instance().Instantiate(path, Gobj_Model.Get(), false, EAllocType::Persistent);
        // A failed model is only logged. The reference stays null and UpdateSourceList then skips
        // the effect state.
        if (!curWeaponModel) MDebug::LogWarning(std::string(NAME) + ": no weapon model " + path);
    } else if (CommonFunction::IsConfigStringNull(row->ShowEffect)) {
        MDebug::LogWarning(std::string(NAME) + ": weapon " + std::to_string(id) + " names no model");
    }
    // Comes last because it also sets the state of the WeaponEffect on the model made above.
    UpdateSourceList(owned, unlocked);
}

void SmithyUI::UpdateSourceList(bool owned, bool unlocked) {
    const Config::EquipData* row = curChooseWeapon;
    curShowSourceList = nullptr;
    // Unlocked but not owned shows the forge costs, owned shows the repair costs, and a locked or
    // self-recovering owned weapon shows none. The pointer refers to the config row's own list,
    // not to a copy.
    if (row && unlocked) curShowSourceList = owned ? (row->AutoRecover == 1 ? nullptr : &row->RepairList) : &row->CreateList;
    static const std::vector<ResDrop> kNone;
    // Called with an empty list too, since otherwise the previous weapon's costs would remain.
    shownCosts_ = CellList::FillCosts(sourceItemList, Gobj_SourceItem.Get(), curShowSourceList ? *curShowSourceList : kNone, uiAtlas, NAME);
    ShowSourceNum();
    if (WeaponEffect* effect = curWeaponModel ? curWeaponModel->GetComponent<WeaponEffect>() : nullptr) effect->SetState(owned && unlocked);
}

void SmithyUI::ShowSourceNum() {
    // Cleared first, so that each early return below leaves no offer standing.
    addSourceOffered_ = false;
    if (!curShowSourceList || !curChooseWeapon) return;
    CellList::ColorCosts(sourceItemList, shownCosts_);
    // Lacks of 6, 0 and 2 give shortKinds 2 and missing 8.
    int shortKinds = 0;
    int missing = 0;
    for (const ResDrop& cost : *curShowSourceList) {
        const int lack = CommonFunction::CheckSourceNoEnough(cost);
        if (lack > 0) {
            ++shortKinds;
            missing += lack;
        }
    }
    // Moves the guide on to the weapon guide, at step 5 when nothing is missing and at step 4 when
    // materials are still short. It stands before the offer check because that check asks for the
    // current guide again.
    if (GuideIs(GuideLineID::GuideLineSmithy) && (missing == 0 || CommonFunction::CanGuideSmithyWeaponCreate())) {
        Guide().FinishGuide(GuideLineID::GuideLineSmithy, true);
        Guide().FinishGuide(GuideLineID::GuideLineLevel_A_Smithy, true);
        Guide().ShowGuide(GuideLineID::GuideLineSmithyWeapon, missing == 0 ? 5 : 4);
    }
    const uint32_t id = curChooseWeapon->ID;
    // An owned weapon never gets this offer, so it covers forge costs and not repairs. With limits
    // of two kinds and 20 units, lacks of 12 and 8 pass, while 12 and 9 do not.
    if (shortKinds > Const::AD_SmithySource_MaxNeedType || missing < 1 || missing > Const::AD_SmithySource_MaxNeedNum ||
        CommonFunction::CheckWeaponHas(id)) {
        RewardADBtnHandler::RewardADBtnClose(Btn_ADAddSource.Get());
        return;
    }
    // During the guide the guide weapon gets the free button in place of the video, and
    // addSourceOffered_ stays false.
    if (id == GuideLineManager::GuideWeaponID && GuideIs(GuideLineID::GuideLineSmithyWeapon)) {
        RewardADBtnHandler::RewardADBtnClose(Btn_ADAddSource.Get());
        Show(Btn_FreeAddSource.Get(), true);
        Guide().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 4);
        return;
    }
    addSourceOffered_ = true;
    RewardADBtnHandler::RewardADBtnShow(Btn_ADAddSource.Get(), [this] { BtnEvnt_ADAddSource(); }, AwardAdType::SmithySource);
    Show(Btn_FreeAddSource.Get(), false);
}

void SmithyUI::AddMissingSource() {
    if (!curShowSourceList) return;
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    // A copy: the top-up's own change messages may rebuild the shown list.
    const std::vector<ResDrop> costs = *curShowSourceList;
    for (const ResDrop& cost : costs) {
        const int lack = CommonFunction::CheckSourceNoEnough(cost);
        // Gives exactly the lack, so a material already covered gets nothing.
        if (lack > 0) player->ObtainSource(cost.SourceID, lack);
    }
}

// ---- messages

void SmithyUI::OnSourceChange() { ShowSourceNum(); }

// Leaves the panel alone, so after a forge it can wait for the timer set in BtnEvnt_Create.
void SmithyUI::OnWeaponHasChange(uint32_t) { UpdateAllItems(); }

void SmithyUI::OnWeaponUseChange(uint32_t) {
    UpdateAllItems();
    UpdateShowChoose();
}

// ---- buttons

void SmithyUI::BtnEvnt_Create() {
    // Runs ahead of the ownership and cost checks, so a press ends the guide even if the forge is
    // then refused.
    if (GuideIs(GuideLineID::GuideLineSmithyWeapon)) {
        Guide().CloseGuide(GuideLineID::GuideLineSmithyWeapon);
    } else if (GuideIs(GuideLineID::GuideLineSmithy)) {
        Guide().FinishGuide(GuideLineID::GuideLineSmithy, false);
        Guide().CloseGuide(GuideLineID::GuideLineSmithy);
    }
    const Config::EquipData* row = curChooseWeapon;
    // The ownership check matters after a forge as well: the button can stay visible until the
    // delayed refresh, and a second press must not pay again.
    if (!row || CommonFunction::CheckWeaponHas(row->ID)) return;
    if (!CommonFunction::CheckSourceEnough(row->CreateList)) {
        HintManager::Instance().ShowHint(CommonFunction::GetStringData(kTextShort));
        return;
    }
    PlayerData* player = PlayerData::Instance();
    if (!player) return;
    // The weapon is granted before the materials are spent, so a cost check set off by the
    // spending finds it owned and offers no top-up.
    player->CreateWeapon(row->ID, row->Durability);
    CommonFunction::UseSourceList(row->CreateList);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot("buildweapon");
    if (engine::GameObject* e = Gobj_EffectCreate.Get()) e->SetActive(true);
    // The panel is redrawn after 2 seconds and the effect hidden after 3, so the new view appears
    // while the effect is still on. Closing the screen drops both timers.
    Scheduler::Instance().AddTimer(time_OpenWeaponEff, false, Callback<>([this] {
                                       UpdateShowChoose();
                                       UpdateChooseMarks();
                                   }).Under(ShownLife()));
    Scheduler::Instance().AddTimer(time_CreatEff, false, Callback<>([this] {
                                       if (engine::GameObject* e = Gobj_EffectCreate.Get()) e->SetActive(false);
                                   }).Under(ShownLife()));
}

void SmithyUI::BtnEvnt_Replenish() {
    const Config::EquipData* row = curChooseWeapon;
    PlayerData* player = PlayerData::Instance();
    if (!row || !player || !CommonFunction::CheckWeaponHas(row->ID)) return;
    if (player->GetWeaponDurability(row->ID) >= row->Durability) {
        HintManager::Instance().ShowHint(CommonFunction::GetStringData(kTextFull));
        return;
    }
    if (!CommonFunction::CheckSourceEnough(row->RepairList)) {
        HintManager::Instance().ShowHint(CommonFunction::GetStringData(kTextShort));
        return;
    }
    // One press adds one point for one full RepairList: 7 of 10 becomes 8, and two more paid
    // presses fill it.
    player->ChangeWeaponDurability(row->ID, 1);
    CommonFunction::UseSourceList(row->RepairList);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot("weaponrepair");
}

void SmithyUI::BtnEvnt_Use() {
    const Config::EquipData* row = curChooseWeapon;
    if (!row || CommonFunction::CheckWeaponUsed(row->ID)) return;
    // Nothing is redrawn here; the buttons swap when a message reaches OnWeaponUseChange.
    if (CommonFunction::CheckWeaponHas(row->ID))
        if (PlayerData* player = PlayerData::Instance()) player->UseWeapon(row->ID);
    if (GuideIs(GuideLineID::GuideLineSmithyWeapon) && row->ID == GuideLineManager::GuideWeaponID)
        Guide().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 9);
}

void SmithyUI::BtnEvnt_Unload() {
    const Config::EquipData* row = curChooseWeapon;
    if (!row || !CommonFunction::CheckWeaponUsed(row->ID)) return;
    if (PlayerData* player = PlayerData::Instance()) player->UnloadWeapon(row->ID);
}

void SmithyUI::BtnEvnt_ADReplenish() {
    // Paid after a watched video: the weapon selected then is refilled (nothing without one).
    const Config::EquipData* row = curChooseWeapon;
    PlayerData* player = PlayerData::Instance();
    if (!row || !player || !player->HasWeapon(row->ID)) return;
    // Adds only what is missing and takes no materials: 3 left of 10 gives a change of 7.
    player->ChangeWeaponDurability(row->ID, row->Durability - player->GetWeaponDurability(row->ID));
}

void SmithyUI::BtnEvnt_ADAddSource() {
    // Hidden before the top-up, so that a cost check run by its messages has the last word on the
    // button.
    RewardADBtnHandler::RewardADBtnClose(Btn_ADAddSource.Get());
    AddMissingSource();
}

void SmithyUI::BtnEvnt_FreeAddSource() {
    Show(Btn_FreeAddSource.Get(), false);
    AddMissingSource();
    // The top-up's change messages re-run the cost check, which shows the button again while a
    // later material is still short; once everything is topped up it stays hidden.
    Show(Btn_FreeAddSource.Get(), false);
    // Has to follow the top-up, during which ShowSourceNum may set step 4 again while something is
    // still short.
    if (GuideIs(GuideLineID::GuideLineSmithyWeapon)) Guide().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 5);
}

void SmithyUI::BtnEvnt_Close() {
    UIManager::Instance().ShowGameUI("MenuUI");
    UIManager::Instance().CloseGameUI(NAME);
    // Both smithy guides are closed before the main-line guide is checked, and that check is
    // skipped while its own screen is showing.
    Guide().CloseGuide(GuideLineID::GuideLineSmithy);
    Guide().CloseGuide(GuideLineID::GuideLineSmithyWeapon);
    if (!UIManager::Instance().IsTheUIShowing(kMainLineGuideUI)) Guide().CheckMainLineGuide();
}

void SmithyUI::BtnEvnt_Bag() {
    Guide().CloseGuide(GuideLineID::GuideLineSmithyWeapon);
    // The smithy is not closed here; its name goes along as the bag's argument.
    UIManager::Instance().ShowGameUI("BagUI", UIArgs{std::string(NAME)});
}
