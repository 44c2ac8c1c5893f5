/*
 * Drives the plant boss's turn as a coroutine: an angry plant first sweeps the marked cells with
 * spike weeds and calms down, then the roots grow and the round finishes. Vine segments report
 * their creation and death through the owner callbacks, which keep the child set, the enemy record
 * and the plant's points in step. The sweep only reads the cell list, so SetAttackRange has to
 * fill it before an angry turn starts. On release the coroutine is stopped before weeds and roots
 * are let go.
 */
#include "units/Boss_Plant.h"

#include <algorithm>

#include "Config/MonsterData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/Slot.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "units/PlantPoint.h"
#include "units/PlantTentacle.h"
#include "units/SpikeWeed.h"
#include "units/UnitSound.h"
#include "units/anim/AnimComp_BossPlant.h"

namespace GameLogic {

namespace {
// Cells are {row, column}, with row 6 at the top.
struct RootSpec {
    NodeIndex cell;
    std::optional<std::vector<NodeIndex>> protect;
};
}  // namespace

// Defined here because the header only forward-declares PlantPoint, and destroying the array of
// unique_ptr needs the complete type.
Boss_Plant::Boss_Plant() = default;
Boss_Plant::~Boss_Plant() = default;

std::unique_ptr<AnimComp> Boss_Plant::NewAnimComp(engine::GameObject* gobj) {
    return std::make_unique<AnimComp_BossPlant>(gobj, [this](LevelControl* level) {
        if (level && level->LevelBoard) level->LevelBoard->DoorBossDie();
        if (EnemyRecord* r = Record()) r->doorBroken = true;
        LogAct("the door breaks");
    });
}

// The cast is unchecked and relies on NewAnimComp making an AnimComp_BossPlant. Without an Anim it
// gives null, so callers test the result.
AnimComp_BossPlant* Boss_Plant::PlantAnim() const { return static_cast<AnimComp_BossPlant*>(Anim.get()); }

void Boss_Plant::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    for (auto& root : TentacleRoots) root.reset();
    _children.clear();
    _waitingSpikeweedCount = 0;
    DoorBoss::Init(gobj, lvCtrl, data);
    // Fourteen markers cover the largest range, two columns of seven rows.
    PreinstantiateAttackRange(kWarningPoolSize);
    BeAttackEvt = [this](StuffingBase*) { UpdateHP(); };
}

void Boss_Plant::BuildAI() {
    const std::vector<NodeIndex> inner{{6, 2}, {6, 3}, {6, 4}};
    const RootSpec roots[4] = {{{6, 0}, std::nullopt}, {{6, 6}, std::nullopt}, {{6, 1}, inner}, {{6, 5}, inner}};
    for (int i = 0; i < 4; ++i)
        TentacleRoots[i] = std::make_unique<PlantPoint>(this, roots[i].cell, kLeafHp, _lvCtrl, EDirection::Down, kMaxCount, roots[i].protect);
}

float Boss_Plant::PlayEnterBoard() {
    PlayUnitSound(_enterSound);
    LogAct("enters");
    return DoorBoss::PlayEnterBoard();
}

void Boss_Plant::ShowHp(int hp) {
    StuffingWithHp::ShowHp(0);  // the plant shows no number: its hp is the level's goal
    MessageCenter::SendMessage(MessageID::UI_GAME_GOAL_PROGRESS, hp, 0);
}

// Only a hit by the player on a living plant sets the flag; once dead, the plant returns true
// without reaching the base.
bool Boss_Plant::BeAttack(StuffingBase* from, int attack) {
    if (IsDead) return true;
    if (from && from->StuffingType == ESlotType::Player) _isAttackByPlayer = true;
    return DoorBoss::BeAttack(from, attack);
}

// The record's grown count only rises here, while segments follows the set: three growths and one
// loss give 3 and 2.
void Boss_Plant::OnChildCreated(PlantTentacle* child) {
    _children.insert(child);
    if (EnemyRecord* r = Record()) {
        ++r->grown;
        r->segments = static_cast<int>(_children.size());
    }
}

void Boss_Plant::OnChildBeKill(PlantTentacle* child) {
    _children.erase(child);
    if (EnemyRecord* r = Record()) r->segments = static_cast<int>(_children.size());
    if (IsDead) return;  // the vines die with the plant; its hp is already gone
    // The floor of 1 means that losing a segment can't kill the plant; with 1 point left it stays
    // at 1.
    CurHp = std::max(1, CurHp - PlantTentacle::IncreaseHp);
    UpdateHP();
    if (auto* anim = PlantAnim()) anim->PlayFootBeAttack([this] { PlayIdleAnim(); });
}

// The clips form a chain: attack1_1 leads into the attack1_2 loop, the sweep plays attack1_3, and
// attack1_4 leads back to idle. PlayIdleAnim picks the loop from _isAngry when the clip ends, not
// when it starts.
void Boss_Plant::SetAngry(bool isAngry) {
    DoorBoss::SetAngry(isAngry);
    auto* anim = PlantAnim();
    if (!anim) return;
    if (isAngry) anim->PlayOnce("attack1_1", [this] { PlayIdleAnim(); });
    else anim->PlayOnce("attack1_4", [this] { PlayIdleAnim(); });
}

void Boss_Plant::PlayIdleAnim() {
    auto* anim = PlantAnim();
    if (!anim) return;
    if (_isAngry) anim->Play("attack1_2", true);
    else anim->PlayIdle();
}

void Boss_Plant::SetAttackRange() {
    _attackRange.clear();
    NodeIndex hero;
    if (!HeroCell(hero) || !_lvCtrl->Random) return;
    const int c = hero.y;
    // The side is drawn once and not redrawn at the edge. A hero in column 3 with a draw of 0
    // gives columns 3 and 2, 14 cells; in column 0 the same draw gives side -1, which is skipped,
    // leaving 7 cells.
    const int side = _lvCtrl->Random->Next(0, 2) == 0 ? c - 1 : c + 1;
    for (int row = 6; row >= 0; --row) {
        _attackRange.push_back({row, c});
        if (CommonFunction::IsNodeIndexValid({row, side})) _attackRange.push_back({row, side});
    }
}

void Boss_Plant::StartRound() {
    StuffingBase::StartRound();  // the plant's own turn, not the door bosses' turn counter
    if (EnemyRecord* r = Record()) ++r->turns;
    // If the routine can't start, the round is finished at once so the turn doesn't hang.
    if (!_routine.Start(_lvCtrl, TurnRoutine())) FinishRound();
}

engine::Routine Boss_Plant::TurnRoutine() {
    if (_isAngry) {
        CloseAttackRange();
        if (auto* anim = PlantAnim()) anim->PlayOnce("attack1_3");
        _waitingSpikeweedCount = 0;
        _weeds.clear();
        if (EnemyRecord* r = Record()) ++r->attacks;
        LogAct("sweeps with spike weeds");
        // Taken before any weed exists, because a weed may call back, or its hit may end the
        // level, when this plant must no longer be touched.
        const engine::LifetimeRef self = Life();
        for (int row = 6; row >= 0; --row) {
            int made = 0;
            for (const NodeIndex cell : _attackRange) {
                if (cell.x != row) continue;
                GameLogic::Slot* slot = _lvCtrl && _lvCtrl->LevelBoard ? _lvCtrl->LevelBoard->GetSlot(cell) : nullptr;
                if (!slot || SpikeWeed::AttackAvoidType(slot->SlotType)) continue;
                SpikeWeed* weed = SpikeWeed::CreateSpikeweed(_lvCtrl, this, cell);
                if (!weed) continue;
                // Counted before StartAttack, so a weed that reports back during that call still
                // finds itself in the count.
                ++_waitingSpikeweedCount;
                ++made;
                _weeds.emplace_back(weed);
                weed->StartAttack([this, self] {
                    if (self.Alive()) --_waitingSpikeweedCount;
                });
                if (!self.Alive()) co_return;  // a weed's hit ended the level
            }
            if (made > 0) PlayUnitSound("boss_thorn");
            // Rows without weeds wait too, so the sweep takes 7 x 0.2 = 1.4 seconds whatever
            // stands in the way.
            co_await engine::WaitSeconds{kAttackInterval};
        }
        SetAngry(false);
        // Growth waits until each weed has reported; only then are the references dropped.
        co_await engine::WaitUntil{[this] { return _waitingSpikeweedCount <= 0; }};
        _weeds.clear();
    }
    for (auto& root : TentacleRoots) {
        // A root that is missing or can't grow is passed over without a pause, so the growing
        // phase gets shorter as vines fill up.
        if (!root || !root->GrowLeaf()) continue;
        CurHp += PlantTentacle::IncreaseHp;
        UpdateHP();
        LogAct("grows a segment at " + (root->Leaf && root->Leaf->Slot ? root->Leaf->Slot->Index.ToString() : std::string("?")));
        co_await engine::WaitSeconds{PlantTentacle::GrowLeafTime};
    }
    _routine.Ended();
    // Struck by the hero since its last turn: the door bosses' round end turns it angry.
    FinishRound();
}

void Boss_Plant::BeKill(StuffingBase* from) {
    for (auto& root : TentacleRoots)
        if (root) root->KillVine();
    KillAsDoorBoss(from);  // die sound, the kill, hp 0 shown, the level told; the plant drops nothing
    _children.clear();
    // The kill tells the level, so the plant may already be released here, and then no death show
    // may begin.
    if (IsReleased) return;
    // Raised before the clip starts; the clip's callback lowers it, or the else branch when there
    // is no animation.
    SetShowingDeath(true);
    if (auto* anim = PlantAnim()) anim->PlayDie([this] { SetShowingDeath(false); }, _lvCtrl);
    else SetShowingDeath(false);
}

// The routine stops first so that it can't create weeds or segments while the existing ones are
// being released.
void Boss_Plant::OnRelease() {
    _routine.Stop();
    for (auto& weed : _weeds)
        if (SpikeWeed* w = weed.Get()) w->Release();
    _weeds.clear();
    for (auto& root : TentacleRoots)
        if (root) root->Forget();
    _children.clear();
    DoorBoss::OnRelease();  // markers, their pool, a death show cut short, the object
}

}  // namespace GameLogic
