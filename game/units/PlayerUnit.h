#pragma once
// The hero's piece, as far as the level start needs it: its set-up on the hero object, its
// animation wrapper and the walk onto the board. The attack run, its hits and the buffs come with
// the hero's turn.
#include "engine/math/Vector.h"
#include "units/StuffingBase.h"

namespace GameLogic {

class AnimComp_Player;

class PlayerUnit : public StuffingBase {
public:
    static constexpr float kEnterSeconds = 0.3f;

    int AttackIncrease = 0;
    int MultiDropStone = 1;
    int MultiDropIce = 1;
    int MultiDropWood = 1;
    bool IsSkillEffecting = false;

    // Path attack plus the buffs' bonus.
    int Attack() const { return _attack + AttackIncrease; }
    void SetAttack(int attack) { _attack = attack; }

    // Kind Player, colour Player, not enlarged on the path, points = the stored hearts.
    void Init(engine::GameObject* gobj, LevelControl* lvCtrl) override;
    std::unique_ptr<AnimComp> NewAnimComp(engine::GameObject* gobj) override;
    // Walks in from fromPos to the slot it was pushed into: the entry effect, "enter_1", a 0.3-s
    // move, then "enter_2" and the idle. Everything it starts belongs to this life.
    void EnterBoard(engine::Vector3 fromPos);
    // The hero's scene object is the player manager's; only the clip state is cleared.
    void OnRelease() override;

private:
    AnimComp_Player* PlayerAnim() const;

    int _attack = 0;
};

}  // namespace GameLogic
