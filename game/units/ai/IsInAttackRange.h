#pragma once
// "IsInAttackRange": an observing decorator whose condition holds when the target's cell minus
// the actor's cell is one of the attack shape's offsets. The actor and the target are read from
// the blackboard when it starts observing; stopping observing does nothing.
#include <memory>
#include <vector>

#include "board/NodeIndex.h"
#include "engine/bt/ObservingDecorator.h"
#include "engine/core/Ref.h"

namespace GameLogic {

class StuffingBase;

class IsInAttackRange : public engine::bt::ObservingDecorator {
public:
    IsInAttackRange(std::vector<NodeIndex> attackRange, StopPolicy stopPolicy, std::unique_ptr<engine::bt::Node> decoratee)
        : engine::bt::ObservingDecorator("IsInAttackRange", stopPolicy, std::move(decoratee)), _attackRange(std::move(attackRange)) {}

protected:
    void StartObserving() override;
    void StopObserving() override {}
    bool IsConditionMet() override;

private:
    std::vector<NodeIndex> _attackRange;
    StuffingBase* _target = nullptr;
    StuffingBase* _self = nullptr;
    engine::LifetimeRef _targetLife, _selfLife;
};

}  // namespace GameLogic
