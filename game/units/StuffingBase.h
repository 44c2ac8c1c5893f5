#pragma once
// Everything that stands in a board slot is a piece: a plain object that owns one scene object.
//
// Life of a piece: made (IsReleased true) -> Init binds it to a scene object and registers it with
// the board -> Slot::Push places it (SetSlot) -> turns and hits -> BeKill marks it dead and empties
// its slot -> Release unregisters it, hands its objects back (OnRelease) and clears it (Reset).
// Pooled kinds go back to their pool and are reused through a new Init.
//
// Every tween, timer and clip callback a piece starts is registered under `Life()`, which ends at
// Release (and again at the next Init), so a callback of an old life never reaches the piece's
// next life or someone else's scene object.
#include <functional>
#include <memory>
#include <string>

#include "board/BoardEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "units/UnitInterfaces.h"

namespace engine {
class GameObject;
class Transform;
}

namespace GameLogic {

class AnimComp;
class OrderComp;
class LevelControl;
class Slot;

class StuffingBase : public IRelease, public IRoundActor {
public:
    using PieceEvent = std::function<void(StuffingBase*)>;

    StuffingBase();
    ~StuffingBase() override;
    StuffingBase(const StuffingBase&) = delete;
    StuffingBase& operator=(const StuffingBase&) = delete;

    GameLogic::Slot* Slot = nullptr;  // none while off the board
    ESlotType StuffingType = ESlotType::Empty;
    EUnitColor UnitColor = EUnitColor::None;
    engine::Ref<engine::GameObject> Gobj;
    engine::Ref<engine::Transform> Trans;
    std::unique_ptr<AnimComp> Anim;
    std::unique_ptr<GameLogic::OrderComp> OrderComp;
    int MaxHp = 0;
    int CurHp = 0;  // never below 0
    bool IsRoundComplete = false;
    bool IsLineBreaker = false;
    bool IsCanReplace = true;
    bool IsSelectChangeScale = true;
    int IncPlayerAttack = 0;
    bool IsDead = false;
    PieceEvent BeAttackEvt;
    PieceEvent BeKillEvt;
    bool IsReleased = true;

    // IRelease / IRoundActor
    bool GetIsReleased() const override { return IsReleased; }
    void SetIsReleased(bool released) override { IsReleased = released; }
    void Release() override;
    bool GetIsRoundComplete() const override { return IsRoundComplete; }
    void SetIsRoundComplete(bool complete) override { IsRoundComplete = complete; }

    virtual void Init(engine::GameObject* gobj, LevelControl* lvCtrl);
    virtual std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) = 0;
    virtual void Reset();
    virtual void SetSlot(GameLogic::Slot* slot);
    virtual void BeScare(StuffingBase* from, bool scare);
    // True when the piece is (or already was) killed.
    virtual bool BeAttack(StuffingBase* from, int attack);
    virtual void BeKill(StuffingBase* from);
    virtual bool CanBeAttack(StuffingBase* from);
    void StartRound() override;
    void FinishRound() override;
    // Tweens the local position to the slot's position; the move belongs to this life only.
    virtual void MoveToSlot(float duration, engine::Ease ease);
    virtual void SetPosition(engine::Vector3 position);
    virtual void ToHigherOrder(bool higher);
    virtual void Update() {}
    virtual void OnRelease() = 0;
    virtual void RegisterOnBoard();
    virtual void UnregisterOnBoard();

    LevelControl* GetLevelControl() const { return _lvCtrl; }
    // The owner token of this life's callbacks.
    engine::LifetimeRef Life() const { return _life.Life(); }
    // An id for logs (the board's duplicate message prints it).
    int32_t GetHashCode() const;

protected:
    LevelControl* _lvCtrl = nullptr;
    engine::TweenHandle _tweener;
    engine::Lifetime _life;
};

// The kind's name as the logs write it ("none" without a piece).
std::string AttackerName(const StuffingBase* from);

}  // namespace GameLogic
