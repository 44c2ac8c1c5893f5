#pragma once
// Turns goblins angry one after another, 0.3 s apart (the last picked first), each with a small
// jump and the anger effect. IsComplete is false from the start of a run until the last jump ended.
// Each jump belongs to its goblin's current life; clearing the board drops the list (Clear).
#include <string>
#include <vector>

#include "framework/states/MonoSingleton.h"

class GameRandom;

namespace GameLogic {

class Goblin;
class LevelBoard;

class AngerGoblinHandler : public MonoSingleton<AngerGoblinHandler> {
public:
    static constexpr float kJumpPower = 0.5f;
    static constexpr float kJumpSeconds = 0.3f;

    AngerGoblinHandler() = default;

    bool IsComplete = true;

    // Picks min(count, calm goblins) calm goblins of the board's list with the level's generator.
    // An empty goblin list changes nothing.
    void AngerGoblin(LevelBoard& board, GameRandom& random, int count);
    // Forgets the goblins still to be angered and any running jump; IsComplete true.
    void Clear();

    std::string TypeName() const override { return "AngerGoblinHandler"; }
    ENGINE_CLONEABLE(AngerGoblinHandler)

protected:
    AngerGoblinHandler(const AngerGoblinHandler&) : MonoSingleton<AngerGoblinHandler>() {}

private:
    void StartAnger();

    std::vector<Goblin*> _angerList;
    engine::Lifetime _run;  // the running anger chain
};

}  // namespace GameLogic
