#pragma once
// The input script's game commands and the run's seeds, for headless runs and tests: the level
// banner and the fight button pressed the way the in-level display will press them, and waits on
// the player's turn and the level's result. Also what the report says about the running turn.
#include <cstdint>

#include "engine/platform/InputScript.h"

namespace GameLogic {

class LevelControl;

class TurnScript {
public:
    TurnScript() = delete;

    // Runs one game command if the level is where it can be taken (see InputScript.h).
    static engine::InputScript::CommandState Run(const engine::ScriptedGameCommand& command);
    // `--seed`: the engine's random numbers, the helpers' shared generator and the random seeds
    // of the helpers; the level's generator keeps its own seed.
    static void SeedGenerators(uint32_t seed);
    // `--seed` at every level start: the same generators seeded anew from the seed and the level
    // (LevelSeed), so what a level draws never depends on what ran before it.
    static void SeedGeneratorsAtLevelStarts(uint32_t seed);
    static uint32_t LevelSeed(uint32_t seed, int levelId);

    // The player may draw now (the drawing state is current).
    static bool IsDrawing(const LevelControl* ctrl);
    // The level's result went to the settlement.
    static bool HasResult(const LevelControl* ctrl);
    // The round machine's state name ("None" outside Play).
    static const char* RoundStateName(const LevelControl* ctrl);
};

}  // namespace GameLogic
