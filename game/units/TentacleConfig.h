#pragma once
// On a vine segment's object: the names of the segment's shapes, angry loops and attacks.
//
// A shape is named by the direction the segment grew in from its predecessor (`prev`) and the
// direction its successor grew in (`next`, None for the tip): the first letters of both
// direction names ("L", "R", "U", "D" for tips, "LL", "LU", ... for inner segments). Growth only
// makes straight and right-angled pairs, which the table holds (16 entries).
//
// Template fields: "tentacleAngryName" and "tentacleAttackName", lists of {"dir": "Left" |
// "Right" | "Up" | "Down", "name": animation}; the animation of a direction is the entry at
// (direction - 1). Until set they hold "angry_L" ... "angry_D" and "attack_L" ... "attack_D".
#include <string>
#include <vector>

#include "board/BoardEnums.h"
#include "engine/core/Component.h"

namespace engine {
class TemplateFields;
}

namespace GameLogic {

struct TentacleArrowInfo {
    EDirection prev = EDirection::None;
    EDirection next = EDirection::None;
    std::string name;
};

struct TentacleDirName {
    EDirection dir = EDirection::None;
    std::string name;
};

class TentacleConfig : public engine::Component {
public:
    TentacleConfig();
    std::string TypeName() const override { return "TentacleConfig"; }
    ENGINE_CLONEABLE(TentacleConfig)

    std::vector<TentacleArrowInfo> tentacleInfo;
    std::vector<TentacleDirName> tentacleAngryName;
    std::vector<TentacleDirName> tentacleAttackName;

    // The shape's name; a pair the table lacks logs "获取藤蔓方向错误：<prev> <next>" and gives "".
    std::string GetAnimName(EDirection prev, EDirection next) const;
    // "" for None or a direction the list does not reach.
    std::string GetAngryName(EDirection dir) const;
    std::string GetAttackName(EDirection dir) const;

    void ReadFields(const engine::TemplateFields& fields);

    // "Left", "Right", "Up", "Down", "None".
    static const char* DirectionName(EDirection dir);
    static bool ParseDirection(const std::string& text, EDirection& dir);

protected:
    TentacleConfig(const TentacleConfig&) = default;
};

}  // namespace GameLogic
