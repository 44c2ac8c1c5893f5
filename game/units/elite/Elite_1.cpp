/*
 * Plays an elite's turns through a behaviour tree. BuildAI makes the tree from the row's ranges
 * and the parsed settings; StartRound fills its blackboard and starts it, and Update drives its
 * clock with frame time. Anger comes from outside the tree, through a listener on the level's
 * new-round event. Init adds that listener and OnRelease removes it and stops the tree.
 */
#include "units/elite/Elite_1.h"

#include <algorithm>

#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "board/LevelControl.h"
#include "engine/bt/Root.h"
#include "engine/bt/Sequence.h"
#include "engine/core/Time.h"
#include "units/PlayerUnit.h"
#include "units/UnitSound.h"
#include "units/ai/AttackRange.h"
#include "units/ai/AttackTarget.h"
#include "units/ai/IsInAttackRange.h"
#include "units/ai/MoveToTarget.h"
#include "units/ai/RoundSelecter.h"
#include "units/ai/SetAngry.h"
#include "units/ai/StuffKeys.h"

namespace GameLogic {

namespace {
// Adding and removing must use the same name, or StopListening would not find the entry.
constexpr const char* kNewRoundListener = "Elite_1.OnNewRound";

std::vector<NodeIndex> Shape(const std::string& name) {
    if (const auto* range = ScriptableConfigManager::Instance().GetRangeConfig(name)) return *range;
    return {};
}
}  // namespace

Elite_1::Elite_1() = default;
Elite_1::~Elite_1() = default;

void Elite_1::ParseCustomParam(const std::string& customParams) {
    CustomFields fields(customParams, MonsterData ? MonsterData->ID : 0);
    _isOnlyAttackPlayer = fields.Int(1) == 1;
    // A row of "1,0" attacks only the hero and sits out the first turn. A missing second field
    // reads 0, so it sits out too.
    _isFirstRoundActive = fields.Int(2) == 1;
}

void Elite_1::Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) {
    _isFirstRoundActive = true;
    EliteBoss::Init(gobj, lvCtrl, data);
    // Without this, a second Init would leave the earlier entry in the list beside the new one.
    StopListening();
    if (lvCtrl) {
        lvCtrl->OnNewRound.push_back(Extend::Event::Callback<>(this, kNewRoundListener, [this] { OnNewRound(); }).Under(Life()));
        _listened = lvCtrl;
    }
}

void Elite_1::BuildAI() {
    // Frees the tree that OnRelease set aside.
    _retiredTree.reset();
    const std::string attackRange = MonsterData ? MonsterData->AttackRangeName : std::string();
    const std::string moveRange = MonsterData ? MonsterData->MoveRangeName : std::string();
    const std::string attackSound = SoundAttack();
    std::vector<std::unique_ptr<engine::bt::Node>> strike;
    if (_isOnlyAttackPlayer) strike.push_back(std::make_unique<AttackTarget>(attackSound));
    else strike.push_back(std::make_unique<AttackRange>(Shape(attackRange), attackSound));
    // Last in the sequence, so it is reached only once the strike before it has succeeded.
    strike.push_back(std::make_unique<GameLogic::SetAngry>(false));
    std::vector<std::unique_ptr<engine::bt::Node>> choices;
    choices.push_back(std::make_unique<IsInAttackRange>(Shape(attackRange), engine::bt::ObservingDecorator::StopPolicy::Self,
                                                        std::make_unique<engine::bt::Sequence>("Strike", std::move(strike))));
    choices.push_back(std::make_unique<MoveToTarget>(Shape(moveRange)));
    if (_behaviorTree) _behaviorTree->Stop();
    _behaviorTree = std::make_unique<engine::bt::Root>(std::make_unique<RoundSelecter>(std::move(choices)));
    // Both pointers lead into the tree just made, so they must be fetched again whenever it is
    // replaced.
    _myClock = _behaviorTree->GetClock();
    _blackboard = &_behaviorTree->GetBlackboard();
}

void Elite_1::OnNewRound() {
    // An elite that is already angry stays as it is, without a second sound or log entry.
    if (IsReleased || IsDead || _isAngry) return;
    PlayUnitSound(SoundAngry());
    SetAngry(true);
    LogAct("turns angry");
}

void Elite_1::StartRound() {
    EliteBoss::StartRound();
    if (SitOutInactiveFirstTurn()) return;
    // With no tree nothing would end the turn, so it is finished at once.
    if (!_behaviorTree || !_blackboard) {
        FinishRound();
        return;
    }
    // Written anew each turn and before Start, so the nodes work with the current hero and level.
    SetStuff(*_blackboard, StuffKeys::Target, _lvCtrl ? _lvCtrl->Player : nullptr);
    SetStuff(*_blackboard, StuffKeys::Self, this);
    SetLevel(*_blackboard, _lvCtrl);
    if (!_behaviorTree->IsActive()) _behaviorTree->Start();
}

void Elite_1::Update() {
    if (_myClock && !IsReleased) _myClock->Update(engine::Time::DeltaTime());
}

bool Elite_1::BeAttack(StuffingBase* from, int attack) { return HurtWithSound(from, attack); }

void Elite_1::BeKill(StuffingBase* from) { DieWithSound(from, SoundDie()); }

void Elite_1::StopListening() {
    if (!_listened) return;
    auto& list = _listened->OnNewRound;
    // A probe for comparison only: its empty body is never run, and the match rests on the owner
    // and the listener name.
    const Extend::Event::Callback<> mine(this, kNewRoundListener, [] {});
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& cb) { return cb.SameAs(mine); }), list.end());
    _listened = nullptr;
}

void Elite_1::OnRelease() {
    StopListening();
    if (_behaviorTree) {
        _behaviorTree->Stop();
        // Release may come from inside one of the tree's own calls (a strike that ends the level):
        // the tree is dropped later, never under its own feet.
        _retiredTree = std::move(_behaviorTree);
    }
    // Both pointed into the tree; with the clock null, Update does nothing until BuildAI runs
    // again.
    _myClock = nullptr;
    _blackboard = nullptr;
    EliteBoss::OnRelease();
}

}  // namespace GameLogic
