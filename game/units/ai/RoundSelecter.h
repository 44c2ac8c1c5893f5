#pragma once
// "RoundSelecter": a selector that ends the acting piece's turn whenever it stops (success or
// failure): FinishRound on the blackboard's "SelfStuff".
#include <memory>
#include <vector>

#include "engine/bt/Selector.h"

namespace GameLogic {

class RoundSelecter : public engine::bt::Selector {
public:
    explicit RoundSelecter(std::vector<std::unique_ptr<engine::bt::Node>> children)
        : engine::bt::Selector("RoundSelecter", std::move(children)) {}

protected:
    void OnStopped(bool success) override;
};

}  // namespace GameLogic
