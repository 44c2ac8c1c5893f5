/*
 * Keeps one vine segment in step with the chain it belongs to: the pose it shows, the pieces it
 * strikes and the way it dies. Linking a successor goes through SetNext to SetAnim, which picks
 * the clip from the two directions. A strike runs from StartAttack to Hit and then calms the
 * owner. Death comes in through BeKill or KillSelf, takes the later segments first and ends in
 * Release. Blows and callbacks can end the segment or its owner midway, so lives are checked again
 * after them.
 */
#include "units/PlantTentacle.h"

#include "Config/ScriptableConfigManager.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "framework/helpers/CommonFunction.h"
#include "units/IPlantOwner.h"
#include "units/TentacleConfig.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Tentacle.h"
#include "units/anim/OrderComp.h"

namespace GameLogic {

namespace {
// The index's y difference becomes the vector's x, and its x difference the vector's y: from (2,
// 3) to (3, 5) gives {2, 1}.
engine::Vector2 Toward(NodeIndex from, NodeIndex to) {
    return {static_cast<float>(to.y - from.y), static_cast<float>(to.x - from.x)};
}
}  // namespace

void PlantTentacle::Init(engine::GameObject* obj, LevelControl* lvCtrl, int hp, PlantTentacle* prev, EDirection dir, IPlantOwner* owner,
                         int defaultOrder) {
    Trap::Init(obj, lvCtrl);
    UnitColor = EUnitColor::All;
    MaxHp = CurHp = hp;
    ShowHp();
    Prev = prev;
    Next = nullptr;
    IsAngry = false;
    Direction = dir;
    _owner = owner;
    StuffingBase* ownerPiece = owner ? owner->AsPiece() : nullptr;
    _ownerLife = ownerPiece ? ownerPiece->Life() : engine::LifetimeRef{};
    Index = 0;
    // Counts by walking back, so prev must already hold its own Prev link: a third segment passes
    // two predecessors and gets 2, which also becomes its sorting offset.
    for (PlantTentacle* p = prev; p; p = p->Prev) ++Index;
    _tentacleAnimName = obj ? obj->GetComponentInChildren<TentacleConfig>(true) : nullptr;
    if (OrderComp) {
        OrderComp->SetDefaultOrder(defaultOrder);
        OrderComp->SetOrderOffset(Index);
    }
}

std::unique_ptr<AnimComp> PlantTentacle::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Tentacle>(gobj); }

IPlantOwner* PlantTentacle::Owner() const { return _ownerLife.Alive() ? _owner : nullptr; }

TentacleConfig* PlantTentacle::Config() const { return _tentacleAnimName.Get(); }

void PlantTentacle::SetNext(PlantTentacle* next) {
    Next = next;
    SetAnim(next ? next->Direction : EDirection::None, false);
}

void PlantTentacle::SetAnim(EDirection next, bool showGrow) {
    // The cast holds because NewAnimComp makes this type. With no component, config or clip name
    // the present pose stays.
    auto* anim = static_cast<AnimComp_Tentacle*>(Anim.get());
    TentacleConfig* config = Config();
    if (!anim || !config) return;
    const std::string name = config->GetAnimName(Direction, next);
    if (name.empty()) return;
    if (showGrow) anim->PlayOnce(name);
    else anim->PlayLastFrame(name);
}

void PlantTentacle::ShowGrowLeaf() {
    Next = nullptr;
    SetAnim(EDirection::None, true);
}

void PlantTentacle::SetAngry(bool isAngry) {
    IsAngry = isAngry;
    PlayIdleAnim();
}

void PlantTentacle::PlayIdleAnim() {
    auto* anim = static_cast<AnimComp_Tentacle*>(Anim.get());
    if (!anim) return;
    if (IsAngry) {
        if (TentacleConfig* config = Config()) anim->PlayAngry(config->GetAngryName(Direction));
        return;
    }
    SetAnim(Next ? Next->Direction : EDirection::None, false);
}

std::vector<NodeIndex> PlantTentacle::GetAttackRange() {
    const auto* range = ScriptableConfigManager::Instance().GetRangeConfig(kAttackRange);
    return range ? *range : std::vector<NodeIndex>{};
}

void PlantTentacle::StartRound() {
    StuffingBase::StartRound();
    FinishRound();  // a segment only ever acts in its owner's turn
}

void PlantTentacle::StartAttack() {
    PlayUnitSound("sweep");
    auto* anim = static_cast<AnimComp_Tentacle*>(Anim.get());
    TentacleConfig* config = Config();
    auto calm = [this] {
        if (IPlantOwner* owner = Owner())
            if (auto* angry = dynamic_cast<IAngryAttacker*>(owner->AsPiece())) angry->SetAngry(false);
    };
    const std::string name = config ? config->GetAttackName(Direction) : std::string();
    if (!anim || !anim->GetSkeletalAnimation() || name.empty()) {
        // Nothing to play: the strike happens at once.
        const engine::LifetimeRef self = Life();
        Hit();
        // Hit can release this segment, and calm reads its members.
        if (self.Alive()) calm();
        return;
    }
    anim->PlayAttack(name, [this] { Hit(); }, calm);
}

void PlantTentacle::Hit() {
    if (!Slot || !_lvCtrl || !_lvCtrl->LevelBoard) return;
    IPlantOwner* owner = Owner();
    StuffingBase* ownerPiece = owner ? owner->AsPiece() : nullptr;
    const NodeIndex here = Slot->Index;
    const NodeIndex ownerCell = ownerPiece && ownerPiece->Slot ? ownerPiece->Slot->Index : NodeIndex::Invalid;
    const engine::LifetimeRef self = Life();
    for (const NodeIndex offset : GetAttackRange()) {
        const NodeIndex cell = here + offset;
        if (!CommonFunction::IsNodeIndexValid(cell) || cell == ownerCell) continue;
        GameLogic::Slot* slot = _lvCtrl->LevelBoard->GetSlot(cell);
        StuffingBase* target = slot ? slot->Stuffing : nullptr;
        if (!target || (owner && owner->HasChild(target))) continue;
        LevelPool::ShowHitEff(slot->Position, Toward(here, cell));
        CountEnemyHit(ownerPiece, target);
        target->BeAttack(this, 1);
        // A hit may end the level (the hero's death) and with it this segment.
        if (!self.Alive() || !Slot) return;
        // The blow may have ended the owner; asking again keeps a stale pointer out of the next
        // HasChild call.
        owner = Owner();
    }
}

// Cuts the vine before the killing starts: with A-B-C hit at B, A becomes the tip and is redrawn,
// then C dies, then B.
void PlantTentacle::BeKill(StuffingBase*) {
    if (PlantTentacle* prev = Prev) {
        prev->Next = nullptr;
        Prev = nullptr;
        prev->SetAnim(EDirection::None, false);
    }
    KillSelf();
}

void PlantTentacle::KillSelf() {
    if (IsReleased) return;
    if (PlantTentacle* next = Next) {
        // Needs both slots, so it comes before the successor's KillSelf pops its cell.
        if (Slot && next->Slot) LevelPool::ShowHitEff(next->Slot->Position, Toward(Slot->Index, next->Slot->Index));
        next->KillSelf();
        Next = nullptr;
    }
    // Callbacks run by the successors' deaths may already have released this segment.
    if (IsReleased) return;
    PlayUnitSound("goblin_die");
    IsDead = true;
    if (BeKillEvt) BeKillEvt(this);
    if (Slot) Slot->Pop();
    // Leave the predecessor's link before anyone walks the vine again.
    if (PlantTentacle* prev = Prev) {
        if (prev->Next == this) prev->Next = nullptr;
        Prev = nullptr;
    }
    const engine::LifetimeRef self = Life();
    if (OnKilled) {
        // Called through a copy, since the callback may lead to Reset, which clears OnKilled while
        // it would still be running.
        auto onKilled = OnKilled;
        onKilled(this);
    }
    if (!self.Alive()) return;
    if (OrderComp) OrderComp->SetOrderOffset(0);
    Release();
}

// Of the fields cleared here, OnKilled is the one Init does not set again, so a leftover would
// report to an earlier root.
void PlantTentacle::Reset() {
    Trap::Reset();
    Prev = Next = nullptr;
    OnKilled = nullptr;
    _owner = nullptr;
    _ownerLife = {};
    _tentacleAnimName.Reset();
    IsAngry = false;
}

}  // namespace GameLogic
