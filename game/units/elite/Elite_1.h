#pragma once
// The walker: a board elite driven by a task tree on its own clock. Each turn one pass: when the
// hero stands in its attack shape it strikes (the hero only, or every piece in the shape) and
// calms down; otherwise it steps toward the hero. It turns angry at the start of every player
// round (its shape shows in red while the player draws).
//
// The clock moves only in Update (game time), which the round machine calls while this elite's
// turn runs; the pass ends through the tree's RoundSelecter (FinishRound), and the root starts
// the next pass on the first tick of the next turn, so the elite acts once per turn.
// Custom fields: attack only the hero (1 = yes), first turn active (1 = yes).
#include <memory>

#include "units/elite/EliteBoss.h"

namespace engine::bt {
class Blackboard;
class Clock;
class Root;
}

namespace GameLogic {

class Elite_1 : public EliteBoss {
public:
    Elite_1();
    ~Elite_1() override;

    // The boss set-up, then listens to the level's OnNewRound.
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl, const Config::MonsterData* data) override;
    using EliteBoss::Init;
    void ParseCustomParam(const std::string& customParams) override;
    // Builds the tree: root -> RoundSelecter [IsInAttackRange (stop self) over [attack, SetAngry
    // false], MoveToTarget].
    void BuildAI() override;
    void StartRound() override;
    // Ticks the tree's clock by the frame's game time.
    void Update() override;
    bool BeAttack(StuffingBase* from, int attack) override;
    void BeKill(StuffingBase* from) override;
    // Stops and forgets the tree, stops listening to the level.
    void OnRelease() override;

    engine::bt::Root* Tree() const { return _behaviorTree.get(); }
    engine::bt::Clock* TreeClock() const { return _myClock; }
    bool IsOnlyAttackPlayer() const { return _isOnlyAttackPlayer; }
    bool IsFirstRoundActive() const { return _isFirstRoundActive; }

private:
    void OnNewRound();
    void StopListening();

    std::unique_ptr<engine::bt::Root> _behaviorTree;
    // A stopped tree waits here until no call of its own can still be on the stack.
    std::unique_ptr<engine::bt::Root> _retiredTree;
    engine::bt::Clock* _myClock = nullptr;
    engine::bt::Blackboard* _blackboard = nullptr;
    bool _isOnlyAttackPlayer = false;
    LevelControl* _listened = nullptr;
};

}  // namespace GameLogic
