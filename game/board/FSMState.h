#pragma once
// The common face of every state of the game's board machines: the round states, the player's
// inner states and the level states. A machine leaves the old state (Exit) before it enters the
// new one (Enter) and ticks the current one (Update) once per frame.
namespace GameLogic {

class FSMState {
public:
    virtual ~FSMState() = default;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
};

}  // namespace GameLogic
