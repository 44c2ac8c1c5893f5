#pragma once
// The bosses' turn: each boss on the board acts in turn (the last registered first, dead ones
// skipped), waiting for the material drops between them; then the dynamic bosses that are due
// fall in, one after the other. BossRoundComplete when the last has landed. Leaving the phase
// cancels unfinished falls (their bosses are released).
#include <memory>
#include <vector>

#include "board/BDState_ActorPhase.h"
#include "board/BossDropper.h"
#include "board/LevelData.h"
#include "units/StuffingBase.h"

namespace GameLogic {

class BDState_Boss : public BDState_ActorPhase<StuffingBase> {
public:
    enum class EState : int32_t { None = 0, Acting = 1, Dropping = 2 };

    using BDState_ActorPhase::BDState_ActorPhase;
    void Enter() override;
    void Update() override;
    void Exit() override;

    EState State() const { return _state; }
    // Whether a dynamic entry is due in the controller's current round.
    static bool IsDue(const LevelControl& ctrl, EBossAppearType type, int roundNum);

protected:
    std::vector<StuffingBase*> Actors() const override;

private:
    // The first due entry from the end falls; true when a fall started.
    bool CheckDropBoss();

    std::vector<std::unique_ptr<BossDropper>> _bossDropperList;
    std::vector<DynamicBossData>* _dynamicBossList = nullptr;
    EState _state = EState::None;
};

}  // namespace GameLogic
