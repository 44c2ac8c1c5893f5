/*
 * Turns pickup messages into icons that fly across the overlay, and reports back to the sender
 * through its callback. Both kinds of pickup first pass through WorldToOverlay, which maps the
 * board position into the space of the flying icons' parent. OnCollect then hands a material to a
 * FlyItemHandler, which the overlay owns, while OnGoal moves the single icon of that goal kind
 * itself. Flying icons are pooled: TakeFlyItem reuses a free one or copies the template, and
 * RecycleFlyItem takes it back. Counter rows are left to SourceNumGroup, which is closed and shown
 * along with the screen.
 */
#include "screens/InGameSourceUI.h"

#include <cmath>

#include "Config/CurveConfig.h"
#include "board/LevelManager.h"
#include "board/BoardCamera.h"
#include "board/PickupMessages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "screens/GameUI.h"
#include "screens/IGSUI_SourceFlyItem.h"
#include "units/SourceInfo.h"

using Extend::Event::Callback;

namespace {

bool Finite(engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Without a curve config both times keep their default of 0.
InGameSourceUI::InGameSourceUI() : _random(engine::Random::Range(0, 10000)) {
    if (const CurveConfig* curves = CurveConfig::Instance()) {
        WaitForFlyToUIInterval = curves->SourceFlyToUIInterval;
        _flyToUISeconds = curves->SourceFlyToUI;
    }
}

void InGameSourceUI::OnInitialize(engine::Transform* root) {
    InGameSourceUIBase::OnInitialize(root);
    FitContentToTallScreen(root);
    if (engine::Image* tpl = Img_SourceFlyItem.Get()) {
        _originalItem = tpl->GetGameObject()->GetComponent<IGSUI_SourceFlyItem>();
        tpl->GetGameObject()->SetActive(false);
        // The template's parent defines the space in which flight positions are expressed, for
        // material and goal icons alike.
        _itemParent = tpl->GetTransform()->GetParent();
    }
    if (!_originalItem) MDebug::LogError(std::string(NAME) + ": the flying icon template has no IGSUI_SourceFlyItem");
    // The board may not exist yet at this point; WorldToOverlay looks the camera up again when the
    // reference is empty.
    if (GameLogic::BoardCamera* board = GameLogic::LevelManager::Instance().BoardCamera()) _boardCam = board->GetCamera();
    _uiCam = UIManager::Instance().UICamera();
    SourceNumGroup.Build(this, Gobj_SourceItemGroup.Get(), Gobj_SourceNumItem.Get());
    _flyGoalItemMap[EGoalCompleteSign::Door] = Gobj_FlyGoalDoor;
    _flyGoalItemMap[EGoalCompleteSign::Chest] = Gobj_FlyGoalChest;
    _flyGoalItemMap[EGoalCompleteSign::Elite] = Gobj_FlyGoalElite;
    for (auto& [goal, icon] : _flyGoalItemMap)
        if (engine::RectTransform* t = icon.Get()) t->GetGameObject()->SetActive(false);
}

void InGameSourceUI::OnShow(const UIArgs& args) {
    InGameSourceUIBase::OnShow(args);
    // The atlas must be loaded before SourceNumGroup.Show below, which at once asks it for the
    // diamond row's icon.
    _uiAtlas.Load();
    const engine::LifetimeRef life = ShownLife();
    MessageCenter::AddListener(MessageID::UI_INGAMESOURCE_COLLECT, Callback<SourceInfo*, engine::Vector3, Callback<>>(this, &InGameSourceUI::OnCollect, "OnCollect").Under(life));
    MessageCenter::AddListener(PickupMessages::UI_INGAMESOURCE_GOAL, Callback<EGoalCompleteSign, engine::Vector3, Callback<>>(this, &InGameSourceUI::OnGoal, "OnGoal").Under(life));
    MessageCenter::AddListener(MessageID::UI_CLEAN_IN_GAME, Callback<>(this, &InGameSourceUI::OnClean, "OnClean").Under(life));
    SourceNumGroup.Show();
}

void InGameSourceUI::OnClose() {
    InGameSourceUIBase::OnClose();
    // The rows are closed while the atlas is still loaded. Running handlers are not touched here.
    SourceNumGroup.Close();
    _uiAtlas.Release();
}

void InGameSourceUI::OnClean() {
    // Close clears the totals and frees the diamond's row within the call, so Show takes a row
    // that counts from zero again. Pickups in flight go on.
    SourceNumGroup.Close();
    SourceNumGroup.Show();
}

// ---- positions and random draws

std::optional<engine::Vector3> InGameSourceUI::WorldToOverlay(engine::Vector3 worldPosition) {
    // The cached cameras are weak references, so a board that was rebuilt since the last pickup
    // gets its new camera here.
    if (!_boardCam)
        if (GameLogic::BoardCamera* board = GameLogic::LevelManager::Instance().BoardCamera()) _boardCam = board->GetCamera();
    if (!_uiCam) _uiCam = UIManager::Instance().UICamera();
    engine::Camera* board = _boardCam.Get();
    auto* parent = dynamic_cast<engine::RectTransform*>(_itemParent.Get());
    if (!board || !parent || !Finite(worldPosition)) return std::nullopt;
    // The path is board world to screen pixels through the board camera, then to the parent's
    // local space through the UI camera. Each stage is checked for finite values, because a NaN or
    // infinity would otherwise end up in an icon's position.
    const engine::Vector3 screen = board->WorldToScreenPoint(worldPosition);
    engine::Vector2 local;
    if (!Finite(screen) || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screen.XY(), _uiCam.Get(), &local)) return std::nullopt;
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
    return engine::Vector3{local.x, local.y, 0.0f};
}

engine::Vector3 InGameSourceUI::OverlayPositionOf(const engine::Transform* t) const {
    const engine::Transform* parent = _itemParent.Get();
    // A missing object or parent gives the origin, which a caller cannot tell from a real position
    // there.
    if (!t || !parent) return {};
    engine::Vector3 local = parent->InverseTransformPoint(t->Position());
    local.z = 0.0f;
    return local;
}

engine::Vector3 InGameSourceUI::RandomOffset() {
    float x = 0.0f, y = 0.0f;
    for (int i = 0; i < kOffsetDraws; ++i) {
        x = static_cast<float>(_random.Next(-10, 10)) * 0.1f;
        y = static_cast<float>(_random.Next(-10, 10)) * 0.1f;
        // Takes points in a square, in steps of 0.1, until one lies in the unit circle. For
        // example (0.9, 0.9) gives 1.62 and is drawn again, while (0.3, -0.4) gives 0.25 and
        // becomes the offset (30, -40). The fixed number of draws bounds the loop.
        if (x * x + y * y <= 1.0f) break;
    }
    return {x * kOffsetRadius, y * kOffsetRadius, 0.0f};
}

int InGameSourceUI::RandomAngle() { return _random.Next(0, 360); }

// ---- flying icons

IGSUI_SourceFlyItem* InGameSourceUI::TakeFlyItem() {
    while (!_unuseList.empty()) {
        IGSUI_SourceFlyItem* item = _unuseList.back().Get();
        _unuseList.pop_back();
        if (item) return item;
    }
    IGSUI_SourceFlyItem* tpl = _originalItem.Get();
    engine::GameObject* parent = _itemParent ? _itemParent->GetGameObject() : nullptr;
    engine::GameObject* copy = tpl ? CommonFunction::CopyTemplate(tpl->GetGameObject(), parent) : nullptr;
    IGSUI_SourceFlyItem* item = copy ? copy->GetComponent<IGSUI_SourceFlyItem>() : nullptr;
    // Copies are listed here for good, whether flying or free, so FlyingIcons can count the active
    // ones. The template is not in the list, as it never flies itself.
    if (item) _allItems.emplace_back(item);
    return item;
}

void InGameSourceUI::RecycleFlyItem(IGSUI_SourceFlyItem* item) {
    // An icon must be given back once per flight. Nothing here looks for duplicates, and a second
    // entry would hand the same icon to two units.
    if (item) _unuseList.emplace_back(item);
}

int InGameSourceUI::FlyingIcons() const {
    int n = 0;
    for (const auto& ref : _allItems)
        if (const IGSUI_SourceFlyItem* item = ref.Get(); item && item->GetGameObject()->ActiveSelf()) ++n;
    return n;
}

int InGameSourceUI::RunningPickups() const {
    int n = 0;
    // Finished handlers stay in the list until the next material pickup, so its size alone would
    // count too many.
    for (const auto& h : _handlers)
        if (!h->Done()) ++n;
    return n;
}

engine::RectTransform* InGameSourceUI::FlyGoalItem(EGoalCompleteSign goal) const {
    auto it = _flyGoalItemMap.find(goal);
    return it == _flyGoalItemMap.end() ? nullptr : it->second.Get();
}

// ---- pickups

void InGameSourceUI::FailedPickup(const char* error, Callback<> onComplete) {
    MDebug::LogError(error);
    onComplete();
}

void InGameSourceUI::OnCollect(SourceInfo* info, engine::Vector3 worldPosition, Callback<> onComplete) {
    // Finished handlers are destroyed here, at the start of the next pickup, and not at the moment
    // they finish.
    DropFinishedHandlers();
    const std::optional<engine::Vector3> at = WorldToOverlay(worldPosition);
    if (!at) return FailedPickup("物品拾取位置转换失败", onComplete);
    if (!info) return onComplete();
    // The handler gets its own copy of the record, so the flight does not depend on how long the
    // sender keeps the original.
    _handlers.push_back(std::make_unique<FlyItemHandler>(this, info->Copy(), *at, onComplete));
    _handlers.back()->Start();
}

void InGameSourceUI::OnGoal(EGoalCompleteSign goal, engine::Vector3 worldPosition, Callback<> onComplete) {
    const std::optional<engine::Vector3> at = WorldToOverlay(worldPosition);
    engine::RectTransform* icon = FlyGoalItem(goal);
    // Each way out of this method ends in this step, so the sub-goal message goes out before the
    // sender's callback whether or not an icon flew.
    auto landed = [goal, onComplete] {
        MessageCenter::SendMessage(PickupMessages::UI_GAME_SUBGOAL_1_COMPLETE, goal);
        onComplete();
    };
    if (!at) {
        MDebug::LogError("目标拾取位置转换失败");
        landed();
        return;
    }
    const auto& targets = GameUI::GoalTransMap();
    auto target = targets.find(goal);
    if (!icon || target == targets.end() || !target->second) {
        MDebug::LogWarning(std::string(NAME) + ": no flying icon or sub-goal icon for goal " + std::to_string(static_cast<int>(goal)));
        landed();
        return;
    }
    // A goal of the same kind still in the air lands first.
    engine::Tween::Kill(*icon, true);
    icon->SetLocalPosition(*at);
    // This must follow the kill above: completing the earlier flight runs its callback, which
    // switches this same icon off.
    icon->GetGameObject()->SetActive(true);
    // The goal's place is read once at take-off; a target that moves during the flight is not
    // followed.
    engine::Tween::LocalMove(*icon, OverlayPositionOf(target->second.Get()), _flyToUISeconds)
        .OnComplete([landed, ref = engine::Ref<engine::RectTransform>(icon)] {
            // The icon is hidden before landed runs, so a new goal of this kind sent from there
            // can switch it on again without being undone.
            if (engine::RectTransform* t = ref.Get()) t->GetGameObject()->SetActive(false);
            landed();
        });
}

void InGameSourceUI::DropFinishedHandlers() {
    std::erase_if(_handlers, [](const std::unique_ptr<FlyItemHandler>& h) { return h->Done(); });
}
