#pragma once
// The sprites of a vine's bends: one entry per (previous, next) direction pair.
#include <memory>
#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

class TestTentacleArrow : public engine::Component {
public:
    struct TentacleArrow {
        EDirection prev = EDirection::None;
        EDirection next = EDirection::None;
        std::shared_ptr<engine::Sprite> sprite;
    };

    std::vector<TentacleArrow> tentacleArrows;

    std::string TypeName() const override { return "TestTentacleArrow"; }
    // The sprite of the first entry matching both directions; nullptr, logged at error level, when none does.
    std::shared_ptr<engine::Sprite> GetSprite(EDirection prev, EDirection next) const;
};
