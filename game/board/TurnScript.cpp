/*
 * Carries out scripted commands on the current level and seeds the random generators for
 * repeatable runs. Run picks the action by command name and answers Waiting, sending nothing,
 * while the level is not in the state the action needs. Those checks go down through nested state
 * machines: the level's, then the round's, then the draw state's own. Seeding stands apart from
 * this and can be repeated at level starts with a seed derived per level.
 */
#include "board/TurnScript.h"

#include <random>

#include "board/Autoplay.h"
#include "board/EffectsRandom.h"
#include "board/BDState_PlayerDraw.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/LvState_Play.h"
#include "board/LvState_Settlement.h"
#include "board/ScriptedDraw.h"
#include "engine/core/Random.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/helpers/RandomHelper.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"

namespace GameLogic {

namespace {
using State = engine::InputScript::CommandState;

LevelControl* Current() { return LevelManager::Instance().LvCtrl_Current(); }

LvState_Play* PlayState(const LevelControl* ctrl) {
    // The cast below is valid only while the level machine is in Play, so the state key is checked
    // first.
    if (!ctrl || !ctrl->HasLevelState() || ctrl->CurLevelState() != ETrans_LvState::Play) return nullptr;
    return static_cast<LvState_Play*>(const_cast<LevelControl*>(ctrl)->FSM().CurState);
}
}  // namespace

bool TurnScript::IsDrawing(const LevelControl* ctrl) {
    LvState_Play* play = PlayState(ctrl);
    if (!play || play->RoundFSM().CurStateID != EBDStateID::PlayerDraw) return false;
    auto* draw = static_cast<BDState_PlayerDraw*>(play->RoundFSM().CurState);
    // The round can be in its draw state while the inner machine is in another sub-state; drawing
    // needs both to be at PlayerDraw.
    return draw && draw->InnerFSM().CurStateID == EBDStateID::PlayerDraw;
}

bool TurnScript::HasResult(const LevelControl* ctrl) {
    if (!ctrl || !ctrl->HasLevelState()) return false;
    const ETrans_LvState key = ctrl->CurLevelState();
    if (key != ETrans_LvState::Success && key != ETrans_LvState::Failed) return false;
    // Reaching Success or Failed is not enough: the settlement state, which serves both keys, must
    // also have shown the result.
    return static_cast<LvState_Settlement*>(const_cast<LevelControl*>(ctrl)->FSM().CurState)->HasShown();
}

const char* TurnScript::RoundStateName(const LevelControl* ctrl) {
    LvState_Play* play = PlayState(ctrl);
    return StateIDName(play ? play->RoundFSM().CurStateID : EBDStateID::None);
}

engine::InputScript::CommandState TurnScript::Run(const engine::ScriptedGameCommand& command) {
    LevelControl* ctrl = Current();
    if (command.name == "banner") {
        if (!ctrl || !ctrl->HasLevelState() || ctrl->CurLevelState() != ETrans_LvState::Start) return State::Waiting;
        MessageCenter::SendMessage(MessageID::PLAYER_CLICK_LEVEL_NAME);
        return State::Done;
    }
    if (command.name == "fight") {
        if (!IsDrawing(ctrl)) return State::Waiting;
        MessageCenter::SendMessage(MessageID::BOARD_START_FIGHT);
        return State::Done;
    }
    if (command.name == "wait-draw") return IsDrawing(ctrl) ? State::Done : State::Waiting;
    if (command.name == "wait-result") return HasResult(ctrl) ? State::Done : State::Waiting;
    if (command.name == "draw") return ScriptedDraw::Run(command.args);
    if (command.name == "autoplay") return Autoplay::Run(command.args);
    return State::Waiting;
}

void TurnScript::SeedGenerators(uint32_t seed) {
    engine::Random::InitState(seed);
    CommonFunction::SeedMRandom(static_cast<int32_t>(seed));
    SeedEffectsRandom(seed);
    // The generator is shared by pointer, so copies of the callback continue one sequence and the
    // generator lives as long as they do.
    auto seeds = std::make_shared<std::mt19937>(seed);
    Extend::RandomTool::RandomHelper::SetSeedSource([seeds] { return static_cast<int32_t>((*seeds)()); });
}

void TurnScript::SeedGeneratorsAtLevelStarts(uint32_t seed) {
    // Call this once per run: each call appends another callback, and nothing here takes one off.
    LevelManager::Instance().OnLevelStart.push_back(Extend::Event::Callback<int>([seed](int id) { SeedGenerators(LevelSeed(seed, id)); }));
}

// Seed 7 and level 12 give 7012, seed 8 and level 12 give 8012. Ids must stay below 1000, or seed
// 7 with level 1000 would equal seed 8 with level 0.
uint32_t TurnScript::LevelSeed(uint32_t seed, int levelId) {
    // Wraps in 32 bits; distinct for the 90 levels of one seed.
    return seed * 1000u + static_cast<uint32_t>(levelId);
}

}  // namespace GameLogic
