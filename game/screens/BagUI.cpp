/*
 * Shows the player's materials, five equipment slots and a details panel for the chosen item.
 * OnInitialize prepares what lasts as long as the screen: button listeners, sorted material rows
 * and the slot list. OnShow subscribes to the data messages, loads the atlas and fills everything;
 * later messages run the same update methods again. The choice lives in curChooseEquip, which the
 * marks, the details and both refill handlers read, so it must be set or cleared before they run.
 */
#include "screens/BagUI.h"

#include <algorithm>

#include "Config/ConfigManger.h"
#include "Config/EquipData.h"
#include "Config/SourceData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "framework/widgets/UIButton.h"
#include "platform/RewardADBtnHandler.h"
#include "progress/PlayerData.h"
#include "screens/BagEquipItem.h"
#include "screens/CellList.h"
#include "screens/HintManager.h"
#include "screens/ScreenArgs.h"
#include "screens/SourceItem.h"
#include "screens/WeaponDurability.h"
#include "tutorial/GuideLineManager.h"

using Extend::Event::Callback;

namespace {

constexpr uint32_t kTextShort = 10;  // "not enough material"
constexpr uint32_t kTextFull = 11;   // "durability is full"

GuideLineManager& Guide() { return GuideLineManager::Instance(); }
// Read afresh on each call, because the current guide can change while the bag is shown.
bool InWeaponGuide() { return Guide().curGuideLineID == GuideLineID::GuideLineSmithyWeapon; }

}  // namespace

// These listeners hang on Life() and are added once, unlike those of OnShow, which are added again
// at each showing under ShownLife().
void BagUI::OnInitialize(engine::Transform* root) {
    BagUIBase::OnInitialize(root);
    if (UIButton* b = Btn_BGMask.Get()) b->OnClick().AddListener([this] { BtnEvnt_BGMask(); }, Life());
    if (UIButton* b = Btn_BtnAdd.Get()) b->OnClick().AddListener([this] { BtnEvnt_BtnAdd(); }, Life());
    FitContentToTallScreen(root);
    // Without a material table the list stays empty and UpdateSource simply shows no cells.
    if (const auto* rows = Config::ConfigManger::Instance().GetDataList<Config::SourceData>()) allSourceData = *rows;
    // The stable sort keeps rows with equal Sort values in their table order.
    std::stable_sort(allSourceData.begin(), allSourceData.end(),
                     [](const Config::SourceData* a, const Config::SourceData* b) { return a->Sort < b->Sort; });
    // The index in this list becomes the slot's PosIdx in OnShow, so the order must stay weapons,
    // armour, medicine.
    AllEquipItem = {Gobj_Pos0, Gobj_Pos1, Gobj_Pos2, Gobj_Pos3, Gobj_Pos4};
}

void BagUI::OnShow(const UIArgs& args) {
    BagUIBase::OnShow(args);
    const std::string* from = OptionalScreenArg<std::string>(NAME, args, 0, "a screen name");
    openFromUI = from ? *from : std::string();
    // The details are refreshed too, since the colours of the repair costs depend on the materials
    // held.
    MessageCenter::AddListener(MessageID::UI_SOURCE_CHANGE, Callback<>([this] {
                                   UpdateSource();
                                   UpdateDetails();
                               }).Under(ShownLife()));
    // The weapon id in the message is ignored: every slot is refreshed.
    MessageCenter::AddListener(MessageID::UI_WEAPON_DURABILITY_CHANGE, Callback<uint32_t>([this](uint32_t) {
                                   UpdateDurability();
                                   UpdateDetails();
                               }).Under(ShownLife()));
    MessageCenter::AddListener(MessageID::UI_WEAPON_USE_CHANGE, Callback<uint32_t>([this](uint32_t) { UpdateEquip(); }).Under(ShownLife()));
    // The atlas is loaded before the first fill, which takes its icons from it; OnClose releases
    // it.
    uiAtlas.Load();
    UpdateSource();
    for (size_t i = 0; i < AllEquipItem.size(); ++i)
        if (BagEquipItem* slot = AllEquipItem[i].Get())
            slot->Init(static_cast<int>(i), &uiAtlas, [this](BagEquipItem* s) { OnClickSlot(s); }, uiAtlas.SpriteOf(Img_choose_true.Get()),
                       uiAtlas.SpriteOf(Img_choose_false.Get()));
    // Runs after the Init loop, because a slot needs its position and atlas before it can look up
    // its item.
    UpdateEquip();
    // The panel starts closed; the animator keeps poses across showings, so the panel is hidden here too.
    SetDetails(false);
    if (engine::GameObject* d = Gobj_Details.Get()) d->SetActive(false);
    UpdateMarks();
}

void BagUI::OnClose() {
    BagUIBase::OnClose();
    RewardADBtnHandler::RewardADBtnClose(Btn_ADReplenish.Get());
    uiAtlas.Release();
    if (InWeaponGuide() && CommonFunction::CheckWeaponHas(GuideLineManager::GuideWeaponID))
        Guide().ShowGuide(GuideLineID::GuideLineSmithyWeapon, 9);
}

// ---- materials and slots

void BagUI::UpdateSource() {
    PlayerData* player = PlayerData::Instance();
    // Counts filled cells, not rows, so skipped materials leave no gaps. With counts 3, 0 and 5,
    // the first and third rows take cells 0 and 1, shown ends at 2, and cells from index 2 on are
    // hidden.
    size_t shown = 0;
    for (const Config::SourceData* row : allSourceData) {
        const int count = player ? player->GetSourceNum(row->ID) : 0;  // adds a missing entry with 0
        if (count <= 0) continue;
        SourceItem* cell = CellList::At(allSourceItem, Gobj_SourceItem.Get(), shown, NAME);
        if (!cell) break;
        cell->SetValue(uiAtlas.Sprite(row->Icon), std::to_string(count));
        cell->GetGameObject()->SetActive(true);
        ++shown;
    }
    CellList::HideFrom(allSourceItem, shown);
}

void BagUI::UpdateEquip() {
    for (auto& ref : AllEquipItem)
        if (BagEquipItem* slot = ref.Get()) slot->UpdateValue();
    // The marker follows the guide weapon, which may have moved to another slot or left the slots.
    PlaceGuideMarker();
}

void BagUI::UpdateDurability() {
    for (auto& ref : AllEquipItem)
        if (BagEquipItem* slot = ref.Get()) slot->UpdateDurability();
}

// Puts the guide marker on the button of the slot that holds the guide weapon, and hides it when
// the guide is not running, the weapon is not in use or no slot holds it.
void BagUI::PlaceGuideMarker() {
    engine::GameObject* marker = Gobj_GuideLine_EquipWeapon.Get();
    if (!marker) return;
    BagEquipItem* holder = nullptr;
    if (InWeaponGuide() && CommonFunction::CheckWeaponUsed(GuideLineManager::GuideWeaponID))
        for (auto& ref : AllEquipItem)
            if (BagEquipItem* slot = ref.Get(); slot && slot->equipData && slot->equipData->ID == GuideLineManager::GuideWeaponID) holder = slot;
    UIButton* button = holder ? holder->BtnChoose.Get() : nullptr;
    if (!button) {
        marker->SetActive(false);
        return;
    }
    // The marker becomes a child of the button, and the zeroed local position places it at the
    // button's origin whatever slot it sat on before.
    marker->SetParent(button->GetGameObject(), false);
    marker->GetTransform()->SetLocalPosition({0, 0, 0});
    marker->SetActive(true);
}

void BagUI::OnClickSlot(BagEquipItem* slot) {
    if (!slot) return;
    if (slot->equipData) {
        // A tap on equipped armour does nothing; for any filled slot the return below keeps the
        // bag open.
        if (slot->equipData->EquipType != EEquipType::Armor) OnChooseEquip(slot->equipData);
        return;
    }
    if (slot->PosIdx >= 0 && slot->PosIdx <= 2) {
        UIManager::Instance().ShowGameUI("SmithyUI");
        // openFromUI is static and rewritten by each OnShow, so the name is copied before it is
        // compared and used. An opener of "SmithyUI" stays open, since it is the screen just
        // requested.
        const std::string opener = openFromUI;
        if (!opener.empty() && opener != "SmithyUI" && opener != "MenuUI") UIManager::Instance().CloseGameUI(opener);
    }
    // The empty armour and medicine slots only close the bag: closing the opener as well could
    // leave no menu screen shown.
    UIManager::Instance().CloseGameUI(NAME);
}

// ---- details

void BagUI::SetDetails(bool open) {
    // Closing also drops the choice, so a caller that opens the panel sets curChooseEquip itself.
    if (engine::Animator* a = _uiAnimator.Get()) a->SetBool(kDetailsState, open);
    if (!open) curChooseEquip = nullptr;
}

void BagUI::UpdateMarks() {
    // Items are matched by id, and empty slots are left as they are. With nothing chosen, every
    // filled slot loses its mark.
    for (auto& ref : AllEquipItem)
        if (BagEquipItem* slot = ref.Get(); slot && slot->equipData)
            slot->SetChoose(curChooseEquip && slot->equipData->ID == curChooseEquip->ID);
}

void BagUI::OnChooseEquip(const Config::EquipData* item) {
    if (!item) return;
    if (InWeaponGuide() && item->ID == GuideLineManager::GuideWeaponID) Guide().CloseGuide(GuideLineID::GuideLineSmithyWeapon);
    // Compared before the assignment below, which would make the two equal. First tap on A: null
    // differs from A, so the panel opens. Second tap on A: equal, so SetDetails(false) clears the
    // choice, UpdateMarks removes the mark and UpdateDetails returns at once. Tapping B while A is
    // open switches the panel to B.
    const bool open = curChooseEquip != item;
    curChooseEquip = item;
    SetDetails(open);
    UpdateMarks();
    UpdateDetails();
}

void BagUI::UpdateDetails() {
    const Config::EquipData* item = curChooseEquip;
    // With nothing chosen the panel keeps its last content; the message listeners rely on this
    // check when they fire while it is closed.
    if (!item) return;
    const bool weapon = CommonFunction::IsWeaponType(item->EquipType);
    const int durability = WeaponDurability::Left(item->ID);
    if (engine::Text* t = Txt_TextName.Get()) t->SetText(item->Name);
    if (engine::Text* t = Txt_TextDes.Get()) t->SetText(CommonFunction::GetStringData(item->DesID));
    ScreenAtlas::SetImage(Img_DetailIcon.Get(), uiAtlas.Sprite(item->Icon));
    if (engine::Text* t = Txt_TextDurability.Get())
        t->SetText(weapon ? WeaponDurability::Text(*item) : std::string());
    // Items that recover by themselves (AutoRecover 1) offer no manual repair, so the button and
    // the cost list are both dropped.
    if (UIButton* b = Btn_BtnAdd.Get()) b->GetGameObject()->SetActive(item->AutoRecover != 1);
    // The flag is true only below the maximum: 7 of 10 gives true, 10 of 10 false.
    RewardADBtnHandler::RewardADBtnState(Btn_ADReplenish.Get(), durability < item->Durability, [this] { BtnEvnt_ADReplenish(); },
                                         AwardAdType::BagReplenish);
    // Points into the config row and is not a copy; null stands for no repair costs.
    curShowDetailsSourceList = item->AutoRecover == 1 ? nullptr : &item->RepairList;
    // An empty list still goes through FillCosts, so that cells left from the previous item are
    // hidden.
    static const std::vector<ResDrop> kNone;
    // FillCosts may skip entries, so the returned list, not RepairList, lines up with the cells
    // when they are coloured.
    shownCosts_ = CellList::FillCosts(allDetailSourceItem, Gobj_UseSourceItem.Get(),
                                      curShowDetailsSourceList ? *curShowDetailsSourceList : kNone, uiAtlas, NAME);
    CellList::ColorCosts(allDetailSourceItem, shownCosts_);
}

// ---- buttons

void BagUI::BtnEvnt_BGMask() { UIManager::Instance().CloseGameUI(NAME); }

// One press buys one point of durability for the whole RepairList. Fullness is tested before the
// materials, so a full weapon gives the "full" hint even when materials are short, and nothing is
// spent until both tests pass.
void BagUI::BtnEvnt_BtnAdd() {
    const Config::EquipData* item = curChooseEquip;
    PlayerData* player = PlayerData::Instance();
    if (!item || !player || !CommonFunction::IsWeaponType(item->EquipType)) return;
    if (player->GetWeaponDurability(item->ID) >= item->Durability) {
        HintManager::Instance().ShowHint(CommonFunction::GetStringData(kTextFull));
        return;
    }
    if (!CommonFunction::CheckSourceEnough(item->RepairList)) {
        HintManager::Instance().ShowHint(CommonFunction::GetStringData(kTextShort));
        return;
    }
    player->ChangeWeaponDurability(item->ID, 1);
    CommonFunction::UseSourceList(item->RepairList);
}

void BagUI::BtnEvnt_ADReplenish() {
    // The choice is read when the reward arrives, not when the button was set up, so it may be
    // null or another item by then.
    const Config::EquipData* item = curChooseEquip;
    PlayerData* player = PlayerData::Instance();
    if (!item || !player || !CommonFunction::IsWeaponType(item->EquipType)) return;
    // The call takes a difference, not a target: with a maximum of 10 and 3 left it adds 7.
    player->ChangeWeaponDurability(item->ID, item->Durability - player->GetWeaponDurability(item->ID));
}
