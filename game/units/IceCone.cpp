/*
 * Drops one ice cone on a board cell and tells the boss when it is done. CreateInstance takes an
 * object from the pool and Start sets the tween going; its end calls Arrive, which hits whatever
 * piece stands there and starts the shatter timer, and the timer releases the cone and then
 * reports. The tween and the timer both hang on _coneLife, so a Release at any stage stops the
 * remaining ones.
 */
#include "units/IceCone.h"

#include <cmath>

#include "board/BoardRoot.h"
#include "board/FillPosition.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/messaging/Scheduler.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "units/DoorBoss.h"

namespace GameLogic {

void IceCone::ReadFields(const engine::TemplateFields& fields) { _speed = fields.Float("_speed", 30.0f); }

IceCone* IceCone::CreateInstance(LevelControl* lvCtrl, DoorBoss* owner, NodeIndex target, float delay,
                                 std::function<void()> onComplete) {
    LevelBoard* board = lvCtrl ? lvCtrl->LevelBoard.get() : nullptr;
    BoardRoot* root = board ? board->BoardRoot.Get() : nullptr;
    engine::GameObject* parent = root && root->StuffingTrans ? root->StuffingTrans->GetGameObject() : nullptr;
    // Checked before an object is taken from the pool, so there is nothing to give back on
    // failure; Start relies on it and uses the board and slot unchecked.
    if (!board || !board->GetSlot(target)) {
        MDebug::LogError("IceCone: no cell " + target.ToString() + " to fall on");
        return nullptr;
    }
    engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetMonsterPath(kTemplate), parent, EAllocType::Temp);
    IceCone* cone = obj ? obj->GetComponent<IceCone>() : nullptr;
    if (!cone && obj) cone = obj->AddComponent<IceCone>();
    if (!cone) {
        MDebug::LogError(std::string("IceCone: template \"") + kTemplate + "\" could not be instanced");
        return nullptr;
    }
    cone->Start(lvCtrl, owner, target, delay, std::move(onComplete));
    return cone;
}

void IceCone::Start(LevelControl* lvCtrl, DoorBoss* owner, NodeIndex target, float delay, std::function<void()> onComplete) {
    // Ends whatever is still bound to an earlier use of this component before the new fall takes
    // its own life reference.
    _coneLife.Release();
    _released = false;
    _lvCtrl = lvCtrl;
    _owner = owner;
    _target = target;
    _onComplete = std::move(onComplete);
    IsAttackComplete = false;
    engine::GameObject* obj = GetGameObject();
    // An earlier landing leaves the ice hidden and the shatter shown, so a reused object needs
    // both put back.
    if (engine::GameObject* ice = obj->Find("Ice")) ice->SetActive(true);
    if (engine::GameObject* shatter = obj->Find("Shatter")) shatter->SetActive(false);
    LevelBoard* board = lvCtrl->LevelBoard.get();
    Slot* slot = board->GetSlot(target);
    FillPosition* fill = board->BoardRoot ? board->BoardRoot->FillPositionComp.Get() : nullptr;
    const engine::Vector3 from = fill ? fill->GetPosOutsideUp(target) : slot->Position + engine::Vector3{0, 12, 0};
    GetTransform()->SetLocalPosition(from);
    const engine::Vector3 d = slot->Position - from;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // At speed 30 a drop of 12 units takes 0.4 s; a speed of zero or less gives no travel time
    // instead of a bad division.
    const float duration = _speed > 0.0f ? distance / _speed : 0.0f;
    const engine::LifetimeRef life = _coneLife.Life();
    engine::Tween::LocalMove(*GetTransform(), slot->Position, duration)
        .SetEase(engine::Ease::InSine)
        .SetDelay(delay)
        .SetLink(life)
        .OnComplete([this, life] {
            if (life.Alive()) Arrive();
        });
}

void IceCone::Arrive() {
    engine::GameObject* obj = GetGameObject();
    if (engine::GameObject* ice = obj->Find("Ice")) ice->SetActive(false);
    if (engine::GameObject* shatter = obj->Find("Shatter")) shatter->SetActive(true);
    // Taken before the hit, which may release the cone; the check after it needs this reference.
    const engine::LifetimeRef life = _coneLife.Life();
    Slot* slot = _lvCtrl && _lvCtrl->LevelBoard ? _lvCtrl->LevelBoard->GetSlot(_target) : nullptr;
    // The piece is read on landing, so one that left during the fall is spared and one that moved
    // in is hit. An empty cell or the boss itself takes no hit.
    if (StuffingBase* piece = slot ? slot->Stuffing : nullptr; piece && piece != _owner) {
        LevelPool::ShowHitEff(slot->GetTransform()->Position(), {0.0f, 0.0f});
        // Counted before the attack, since a release during the attack clears _owner.
        if (_owner) _owner->CountHitOn(piece, _target);
        piece->BeAttack(_owner, 1);
        if (!life.Alive()) return;  // the hit ended the level and released the snowman with its cones
    }
    Scheduler::Instance().AddTimer(kShatterSeconds, false, Extend::Event::Callback<>([this] {
        IsAttackComplete = true;
        // Moved out to a local because Release clears _onComplete.
        std::function<void()> report = std::move(_onComplete);
        Release();  // the object goes back before the boss hears of it; nothing reads it later
        if (report) report();
    }).Under(life));
}

void IceCone::Release() {
    // Makes a second call harmless; a cone that was never started counts as released too.
    if (_released) return;
    _released = true;
    _coneLife.Release();
    _onComplete = nullptr;
    _owner = nullptr;
    LevelPool::ReleaseObject(GetGameObject(), true);
}

}  // namespace GameLogic
