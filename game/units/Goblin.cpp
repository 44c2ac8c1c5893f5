/*
 * Takes a goblin from its fall into a slot through its turns to its death and return to the pool.
 * IsAngry drives both the pose and the turn: a calm goblin passes, an angry one beside the hero
 * plays its attack, which lands through a callback in the clip and calms the goblin at the end.
 * Tweens and clips outlast the call that starts them, so their callbacks test the goblin's life
 * before touching it.
 */
#include "units/Goblin.h"

#include <cmath>

#include "Config/Const.h"
#include "Config/CurveConfig.h"
#include "Config/ScriptableConfigManager.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/sound/GoblinDeadSound.h"
#include "units/PlayerUnit.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_Goblin.h"
#include "units/anim/OrderComp.h"

namespace GameLogic {

void Goblin::Init(EUnitColor color, engine::GameObject* gobj, LevelControl* lvCtrl) {
    StuffingType = ESlotType::Goblin;  // registered under its kind by the base set-up
    UnitColor = color;
    StuffingBase::Init(gobj, lvCtrl);
    MaxHp = CurHp = 1;
    IncPlayerAttack = 1;
    IsFalling = false;
    IsAngry = false;
}

std::unique_ptr<AnimComp> Goblin::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_Goblin>(gobj); }

void Goblin::SetAngry(bool isAngry) {
    // Set before PlayIdleAnim, which picks the angry or the idle pose by this flag.
    IsAngry = isAngry;
    PlayIdleAnim();
    if (isAngry) PlayUnitSound(Const::Sound::goblin_angry);
}

void Goblin::PlayIdleAnim() {
    if (!Anim) return;
    if (IsAngry) Anim->PlayAngry();
    else Anim->PlayIdle();
}

void Goblin::BeScare(StuffingBase*, bool scare) {
    if (scare && Anim) Anim->PlayScare();
    else PlayIdleAnim();
}

void Goblin::BeKill(StuffingBase* from) {
    // Copied first, so the report below does not depend on what the base call leaves in the
    // member.
    LevelControl* ctrl = _lvCtrl;
    StuffingBase::BeKill(from);
    // Only the hero's kills are reported; a null killer or a vine segment fails the cast.
    if (ctrl && dynamic_cast<PlayerUnit*>(from)) ctrl->OnEnemyKill(this);
    if (GoblinDeadSound* sound = GoblinDeadSound::Instance()) sound->Play();
    Release();
}

void Goblin::OnRelease() {
    if (OrderComp) OrderComp->ToTopLayer(false);
    SetAngry(false);
    LevelPool::ReturnGoblin(this);
}

std::vector<NodeIndex> Goblin::GetAttackRange() {
    if (const auto* range = ScriptableConfigManager::Instance().GetRangeConfig(kAttackRange)) return *range;
    return {};
}

// Sets player to the level's hero even when the answer is false. From (3,4), a hero at (3,5) is in
// range; one at (4,5) or on the same cell is not.
bool Goblin::IsPlayerInAttackRange(PlayerUnit*& player) const {
    player = _lvCtrl ? _lvCtrl->Player : nullptr;
    if (!player || !player->Slot || !Slot) return false;
    const NodeIndex a = Slot->Index;
    const NodeIndex b = player->Slot->Index;
    return (a.x == b.x && std::abs(a.y - b.y) == 1) || (a.y == b.y && std::abs(a.x - b.x) == 1);
}

int Goblin::CompareTo(const Goblin* other) const {
    const bool mine = Slot != nullptr;
    const bool theirs = other && other->Slot != nullptr;
    if (!mine && !theirs) return 0;
    if (!mine) return 1;
    if (!theirs) return -1;
    return Slot->Index.CompareTo(other->Slot->Index);
}

const char* Goblin::AttackSound(EUnitColor color) {
    switch (color) {
        case EUnitColor::Color1: return "goblin_attack_1";
        case EUnitColor::Color2: return "goblin_attack_3";
        case EUnitColor::Color3: return "goblin_attack_2";
        case EUnitColor::Color4: return "goblin_attack_4";
        default: return "";
    }
}

// The turn ends at once for a calm goblin or one away from the hero; otherwise FinishRound waits
// for the end of the attack clip.
void Goblin::StartRound() {
    StuffingBase::StartRound();
    PlayerUnit* player = nullptr;
    if (!IsAngry || !IsPlayerInAttackRange(player)) {
        FinishRound();
        return;
    }
    engine::Transform* t = Trans.Get();
    const engine::Vector3 heroPos = player->Slot->Position;
    if (t) t->SetLocalScale(CommonFunction::GetDirScale(t->LocalScale(), t->LocalPosition(), heroPos));
    PlayUnitSound(AttackSound(UnitColor));
    if (!Anim) {
        FinishRound();
        return;
    }
    const engine::LifetimeRef life = Life();
    Anim->PlayAttack(
        [this, life, player] {
            if (!life.Alive() || !Slot) return;
            engine::Transform* tr = Trans.Get();
            const engine::Vector3 hero = player->Slot ? player->Slot->Position : engine::Vector3{};
            const engine::Vector3 own = tr ? tr->LocalPosition() : engine::Vector3{};
            // The effect's direction runs from goblin to hero: from (2,5) to (3,5) it is (1,0).
            LevelPool::ShowHitEff(hero, {hero.x - own.x, hero.y - own.y});
            if (UnitColor == EUnitColor::Color1) LevelPool::ShowEffect("Eff_BaZha2", Slot->Position);
            if (_lvCtrl && _lvCtrl->Player == player) player->BeAttack(this, 1);
        },
        [this, life] {
            if (!life.Alive()) return;
            if (engine::Transform* tr = Trans.Get()) tr->SetLocalScale({1.0f, 1.0f, 1.0f});
            // One attack uses up the anger, so the goblin is calm before its turn is closed.
            SetAngry(false);
            FinishRound();
        });
}

void Goblin::FallToSlot() {
    IsFalling = true;
    // Drawn before the slot is checked, so each call with a generator advances it by one step. A
    // draw of 7 delays the fall by 0.07 s.
    const int d = _lvCtrl && _lvCtrl->Random ? _lvCtrl->Random->Next(0, kFallDelaySteps) : 0;
    ToHigherOrder(true);
    engine::Transform* t = Trans.Get();
    if (t && Slot) {
        const engine::Vector3 to = Slot->Position;
        // Time grows with height, so goblins fall at one average speed: 4 units take 0.25 s.
        const float duration = std::fabs(to.y - t->LocalPosition().y) * kFallSecondsPerUnit;
        const engine::LifetimeRef life = Life();
        _tweener = engine::Tween::LocalMove(*t, to, duration);
        // A curve of length 0 or 1 is passed over and the tween keeps its own ease.
        if (CurveConfig* curves = CurveConfig::Instance(); curves && curves->FallCurve.Length() > 1) _tweener.SetEase(curves->FallCurve);
        _tweener.SetDelay(static_cast<float>(d) * kFallDelayStep).SetLink(life).OnComplete([this, life] {
            if (!life.Alive()) return;
            IsFalling = false;
            ToHigherOrder(false);
            PlayIdleAnim();
        });
    } else {
        IsFalling = false;
    }
    if (Anim) Anim->Play("fall", true);
}

}  // namespace GameLogic
