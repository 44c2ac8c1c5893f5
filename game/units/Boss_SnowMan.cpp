/*
 * Plays the snowman boss's attack as a chain of steps: SetAttackRange picks the cells, StartAttack
 * plays the clip, DropIceAttack creates the cones, and Update ends the round once they have
 * reported. Falling hit points switch on a growing cone count, which SetBossToAngry raises. The
 * cone list, the report counter and _startAttack belong together and are reset as a group before
 * each drop. Callbacks that can outlive the boss check a lifetime reference before they touch it.
 */
#include "units/Boss_SnowMan.h"

#include <algorithm>

#include "Config/Const.h"
#include "Config/MonsterData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "units/BossDoorControl.h"
#include "units/IceCone.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_BossSnowMan.h"

namespace GameLogic {

namespace {
// Holds a count to 0..49, so -3 becomes 0 and 60 becomes 49.
int ClampCones(int count) { return std::clamp(count, 0, Boss_SnowMan::kCells); }
}  // namespace

std::unique_ptr<AnimComp> Boss_SnowMan::NewAnimComp(engine::GameObject* gobj) { return std::make_unique<AnimComp_BossSnowMan>(gobj); }

void Boss_SnowMan::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    ReleaseCones();
    _startAttack = false;
    DoorBoss::Init(gobj, lvCtrl, data);
    _doorControl = gobj ? gobj->GetComponentInChildren<BossDoorControl>(true) : nullptr;
    if (BossDoorControl* door = _doorControl.Get()) {
        door->SetLevel(lvCtrl);
        door->ShowClosed();
    }
    PreinstantiateAttackRange(kWarningPool);
    _startIncreaseAttackCount = false;
    // Fills the list with each cell index once. Later draws only swap entries, so it stays a
    // permutation and needs no refill between turns.
    for (int i = 0; i < kCells; ++i) _indexArr[i] = i;
}

void Boss_SnowMan::ParseCustomParam(const std::string& customParams) {
    CustomFields fields(customParams, MonsterData ? MonsterData->ID : 0);
    _attackInterval = fields.Int(1);
    _attackCount = ClampCones(fields.Int(2));
    _maxAttackCount = ClampCones(fields.Int(3));
    _enterSound = fields.Text(4);
}

void Boss_SnowMan::ShowHp(int hp) {
    StuffingWithHp::ShowHp(hp);
    // Tests CurHp, not the hp passed in. Only Init clears the flag again, so regaining points
    // doesn't stop the increase.
    if (BelowShare(CurHp, MaxHp, 5)) {
        _attackInterval = 0;
        _startIncreaseAttackCount = true;
    }
    MessageCenter::SendMessage(MessageID::UI_GAME_GOAL_PROGRESS, hp, 0);
}

bool Boss_SnowMan::BeAttack(StuffingBase* from, int attack) {
    if (!IsDead && from && from->StuffingType == ESlotType::Player) _isAttackByPlayer = true;
    return DoorBoss::BeAttack(from, attack);
}

// The flag must fall here: with the cone list emptied, Update would otherwise find 0 of 0 cones
// outstanding and finish the round again on each call.
void Boss_SnowMan::FinishRound() {
    _startAttack = false;
    DoorBoss::FinishRound();
}

void Boss_SnowMan::SetBossToAngry(float angryAnimDuration) {
    // With 4 cones and a most of 6, successive angers give 5, 6 and 6. The count is raised before
    // the base call, which therefore already sees the new value.
    if (_startIncreaseAttackCount) _attackCount = ClampCones(std::min(_attackCount + 1, _maxAttackCount));
    DoorBoss::SetBossToAngry(angryAnimDuration);
}

void Boss_SnowMan::SetAttackRange() {
    _attackRange.clear();
    NodeIndex hero;
    if (!HeroCell(hero)) {
        LogAct("no hero on the board, nothing to strike");
        return;
    }
    GameRandom& random = CommonFunction::MRandom();
    const int count = ClampCones(_attackCount);
    // A partial shuffle: each step swaps a random entry from the unused rest into place i, so the
    // first count entries are distinct cells.
    for (int i = 0; i < std::min(kCells, count); ++i) {
        const int j = random.Next(i, kCells);
        std::swap(_indexArr[i], _indexArr[j]);
    }
    // The hero's cell is in the range every time, and no cell appears twice. With count 3, two
    // drawn cells go in; if one is the hero's, the third drawn cell follows, otherwise the hero's
    // cell does. A count of 0 or 1 strikes the hero's cell alone.
    if (count - 1 >= 1) {
        bool heroAmong = false;
        for (int i = 0; i <= count - 2; ++i) {
            const NodeIndex cell = NodeIndex::SwitchIndex(_indexArr[i], 7);
            heroAmong = heroAmong || cell == hero;
            _attackRange.push_back(cell);
        }
        _attackRange.push_back(heroAmong ? NodeIndex::SwitchIndex(_indexArr[count - 1], 7) : hero);
    } else {
        _attackRange.push_back(hero);
    }
}

void Boss_SnowMan::StartAttack() {
    CloseAttackRange();
    if (MonsterData) PlayUnitSound(MonsterData->SoundAttack);
    PlayThen(Const::AnimName::Attack, [this] {
        SetAngry(false);
        DropIceAttack();
    });
}

void Boss_SnowMan::DropIceAttack() {
    ReleaseCones();
    _conesReported = 0;
    const engine::LifetimeRef life = Life();
    for (const NodeIndex& cell : _attackRange) {
        const float delay = CommonFunction::NextFloat(CommonFunction::MRandom(), 0.0f, 0.5f);
        IceCone* cone = IceCone::CreateInstance(_lvCtrl, this, cell, delay, [this, life] {
            if (life.Alive()) ++_conesReported;
        });
        // Creating a cone can end the level and release the boss, so no member may be used after
        // that.
        if (!life.Alive()) return;
        // A cone that wasn't created stays off the list, and Update doesn't wait for it.
        if (cone) _attackIceConeList.emplace_back(cone);
    }
    LogAct("drops " + std::to_string(_attackIceConeList.size()) + " ice cones");
    // Set last, so Update can't compare the reports with a half-filled list. With no cones at all,
    // the next Update ends the round.
    _startAttack = true;
}

void Boss_SnowMan::Update() {
    if (!_startAttack) return;
    if (_conesReported < static_cast<int>(_attackIceConeList.size())) return;
    _attackIceConeList.clear();
    if (EnemyRecord* r = Record()) ++r->attacks;
    FinishRound();
}

void Boss_SnowMan::BeKill(StuffingBase* from) {
    // A second kill must not restart the death show or break the door again.
    if (IsDead) return;
    KillAsDoorBoss(from);
    SetShowingDeath(true);
    CloseAttackRange();
    PlayThen(Const::AnimName::Dead, [this] {
        // The door control shows the break if there is one; otherwise the board is told directly.
        if (BossDoorControl* door = _doorControl.Get()) door->ShowBroken();
        else if (_lvCtrl && _lvCtrl->LevelBoard) _lvCtrl->LevelBoard->DoorBossDie();
        SetShowingDeath(false);
        if (EnemyRecord* r = Record()) r->doorBroken = true;
        LogAct("door broken");
    });
}

engine::GameObject* Boss_SnowMan::SkeletalObj() const {
    const auto* anim = dynamic_cast<const AnimComp_BossSnowMan*>(Anim.get());
    return anim ? anim->GetSkeletalObj() : nullptr;
}

// Only the skeletal child is moved off stage; the boss object keeps its place on the board.
// PlayEnterBoard slides the child back to x 0.
void Boss_SnowMan::PlayInstantiate() {
    if (engine::GameObject* body = SkeletalObj()) {
        engine::Transform* t = body->GetTransform();
        const engine::Vector3 p = t->LocalPosition();
        t->SetLocalPosition({kOffStageX, p.y, 0.0f});
    }
}

float Boss_SnowMan::PlayEnterBoard() {
    PlayUnitSound(_enterSound);
    if (Anim) Anim->PlayOnce("enter_1", nullptr);
    engine::GameObject* body = SkeletalObj();
    if (!body) return kEntrySeconds;
    engine::Transform* t = body->GetTransform();
    const engine::LifetimeRef life = Life();
    // The slide ends after 2.0 + 0.5 = 2.5 seconds, within the 3.0 seconds returned, and enter_2
    // then leads into idle.
    engine::Tween::LocalMove(*t, {0.0f, t->LocalPosition().y, 0.0f}, kEntrySlideSeconds)
        .SetEase(engine::Ease::OutCirc)
        .SetDelay(kEntrySlideDelay)
        .SetLink(life)
        .OnComplete([this, life] {
            if (!life.Alive()) return;
            PlayThen("enter_2", [this] { PlayIdleAnim(); });
        });
    return kEntrySeconds;
}

void Boss_SnowMan::ReleaseCones() {
    // The list is emptied before any cone is released, so whatever a release sets off finds no
    // cones listed.
    const auto cones = std::move(_attackIceConeList);
    _attackIceConeList.clear();
    for (const auto& ref : cones)
        if (IceCone* cone = ref.Get()) cone->Release();
}

void Boss_SnowMan::OnRelease() {
    ReleaseCones();
    _startAttack = false;
    DoorBoss::OnRelease();
}

}  // namespace GameLogic
