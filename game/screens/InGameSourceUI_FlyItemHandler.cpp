// The material pickup of the overlay: split, counter row, collect routine.
#include <algorithm>

#include "Config/SourceData.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/messaging/Scheduler.h"
#include "framework/pools/ObjectPool.h"
#include "framework/states/MDebug.h"
#include "framework/states/Main.h"
#include "screens/IGSUI_SourceFlyItem.h"
#include "screens/IGSUI_SourceNumItem.h"
#include "screens/InGameSourceUI.h"
#include "units/SourceInfo.h"

using FlyList = std::vector<engine::Ref<IGSUI_SourceFlyItem>>;

// Borrows the icon list from the shared pool for one pickup. The list goes back exactly once,
// either in Finish or, when the flight is cut short, in the destructor.
InGameSourceUI::FlyItemHandler::FlyItemHandler(InGameSourceUI* ui, std::shared_ptr<SourceInfo> source, engine::Vector3 originalPos,
                                               Extend::Event::Callback<> onComplete)
    : _source(std::move(source)), _originalPos(originalPos), _ui(ui), _onComplete(std::move(onComplete)), _itemParent(ui->ItemParent()),
      _useList(Extend::Pool::ObjectPool::Spawn<FlyList>()) {
    // Emptied on taking as well as on returning, so icons of an earlier pickup cannot join this
    // flight.
    _useList->clear();
}

// The collect routine works on this object's members, so it has to be stopped before they go.
// Finish moves the list out, and the null check then keeps it from being recycled a second time.
InGameSourceUI::FlyItemHandler::~FlyItemHandler() {
    if (engine::Component* owner = _routineOwner.Get(); owner && _routine) owner->StopCoroutine(_routine);
    if (_useList) {
        _useList->clear();
        Extend::Pool::ObjectPool::Recycle(std::move(_useList));
    }
}

// Places one icon per unit, then waits for two things that may come in either order: the icons
// having spread, and the counter row being ready. With Num 3, three icons of 1 unit slide apart
// for kSeparateSeconds; with Num 1 the single icon is put straight at its spread position and the
// first condition holds at once.
void InGameSourceUI::FlyItemHandler::Start() {
    const uint32_t id = _source->ID;
    const int count = _source->Num;
    const float separate = count >= 2 ? kSeparateSeconds : 0.0f;
    const Config::SourceData* data = _source->GetData();
    std::shared_ptr<engine::Sprite> sprite = data ? _ui->Atlas().Sprite(data->FlyIcon) : nullptr;
    for (int i = 0; i < count; ++i) {
        IGSUI_SourceFlyItem* item = _ui->TakeFlyItem();
        // Running out of icons just shortens the flight; the counter row and the completion
        // callback still follow.
        if (!item) break;
        item->Init(_ui, SourceInfo::New(id, 1));
        const engine::Vector3 offset = _ui->RandomOffset();
        const int angle = _ui->RandomAngle();
        ScreenAtlas::SetImage(item->Img_Icon.Get(), sprite);
        item->GetGameObject()->SetActive(true);
        engine::Transform& t = *item->GetTransform();
        // A tween still running on the icon would overwrite the start position, rotation and scale
        // set below.
        engine::Tween::Kill(t);
        const engine::Vector3 spread = _originalPos + offset;
        if (separate > 0.001f) {
            t.SetLocalPosition(_originalPos);
            t.SetLocalRotationZ(static_cast<float>(angle));
            t.SetLocalScale({kSeparateStartScale, kSeparateStartScale, kSeparateStartScale});
            engine::Tween::LocalMove(t, spread, separate).SetEase(engine::Ease::Linear);
            engine::Tween::LocalRotate(t, 0.0f, separate).SetEase(engine::Ease::Linear);
            engine::Tween::Scale(t, 1.0f, separate).SetEase(engine::Ease::Linear);
        } else {
            t.SetLocalPosition(spread);
            t.SetLocalRotationZ(0.0f);
            t.SetLocalScale({1, 1, 1});
        }
        _useList->emplace_back(item);
    }
    // Tied to _life, because the callback writes to this object and the handler may be gone before
    // the timer fires.
    if (count >= 2) Scheduler::Instance().AddTimer(kSeparateSeconds, false, Extend::Event::Callback<>([this] { _separateComplete = true; }).Under(_life.Life()));
    else _separateComplete = true;

    // The row may be handed over after the handler is destroyed, so the lifetime is captured by
    // value and tested before `this` is touched.
    _ui->SourceNumGroup.ShowItem(id, [this, life = _life.Life()](IGSUI_SourceNumItem* row) {
        if (!life.Alive()) return;
        StartCollect(row ? row->Img_Icon : engine::Ref<engine::Image>());
    });
}

// An empty target is allowed. Without an object to run the routine on, the pickup completes
// immediately, so whoever waits for onComplete is not left hanging.
void InGameSourceUI::FlyItemHandler::StartCollect(engine::Ref<engine::Image> target) {
    engine::Component* owner = Main::Instance();
    if (!owner) {
        MDebug::LogError(std::string(NAME) + ": no entry object to run the flight on");
        Finish();
        return;
    }
    _routineOwner = owner;
    _routine = owner->StartCoroutine(CollectRoutine(target));
}

engine::Routine InGameSourceUI::FlyItemHandler::CollectRoutine(engine::Ref<engine::Image> icon) {
    co_await engine::WaitUntil{[this] { return _separateComplete; }};
    // Without a row (no row template) the icons fly back to the pick point.
    const engine::Vector3 target = icon ? _ui->OverlayPositionOf(icon->GetTransform()) : _originalPos;
    // Launches the icons one interval apart and does not wait for them to land. The pause also
    // follows the last icon, so three icons reach Finish three intervals after the first launch.
    for (size_t i = 0; i < _useList->size(); ++i) {
        if (IGSUI_SourceFlyItem* item = (*_useList)[i].Get()) item->FlyToUI(target, _ui->FlyToUISeconds());
        co_await engine::WaitSeconds{_ui->WaitForFlyToUIInterval};
    }
    // Cleared first: should the completion callback destroy the handler, the destructor must not
    // stop the routine it is being called from.
    _routine = 0;
    Finish();
}

// The _done flag is set before the callback runs, so a repeated or nested call does nothing.
void InGameSourceUI::FlyItemHandler::Finish() {
    if (_done) return;
    _done = true;
    _useList->clear();
    Extend::Pool::ObjectPool::Recycle(std::move(_useList));
    _onComplete();
}
