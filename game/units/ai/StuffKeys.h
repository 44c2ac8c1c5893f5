#pragma once
// The blackboard keys of the elites' trees and how pieces are kept under them. A piece is kept as
// a handle on its current life: it reads as absent once the piece was released (or reused by a
// pool), so a tree never reaches a piece that left the board. The level controller outlives its
// pieces and is kept as a plain pointer.
#include <string_view>

#include "engine/bt/Blackboard.h"
#include "engine/core/Ref.h"
#include "units/StuffingBase.h"

namespace GameLogic {

class LevelControl;

namespace StuffKeys {
inline constexpr std::string_view Self = "SelfStuff";
inline constexpr std::string_view Target = "TargetStuff";
inline constexpr std::string_view LvCtrl = "LvCtrl";
}  // namespace StuffKeys

// A piece on a blackboard (see above).
struct StuffHandle {
    StuffingBase* piece = nullptr;
    engine::LifetimeRef life;
    StuffingBase* Get() const { return piece && life.HasOwner() && life.Alive() && !piece->IsReleased ? piece : nullptr; }
};

// The level controller on a blackboard.
struct LevelHandle {
    LevelControl* ctrl = nullptr;
};

inline void SetStuff(engine::bt::Blackboard& blackboard, std::string_view key, StuffingBase* piece) {
    blackboard.Set(key, StuffHandle{piece, piece ? piece->Life() : engine::LifetimeRef()});
}

// The piece under `key` as T (an interface it implements included), or nullptr.
template <class T>
T* GetStuff(const engine::bt::Blackboard* blackboard, std::string_view key) {
    if (!blackboard) return nullptr;
    const auto handle = blackboard->Get<StuffHandle>(key);
    return handle ? dynamic_cast<T*>(handle->Get()) : nullptr;
}

inline void SetLevel(engine::bt::Blackboard& blackboard, LevelControl* ctrl) { blackboard.Set(StuffKeys::LvCtrl, LevelHandle{ctrl}); }
inline LevelControl* GetLevel(const engine::bt::Blackboard* blackboard) {
    if (!blackboard) return nullptr;
    const auto handle = blackboard->Get<LevelHandle>(StuffKeys::LvCtrl);
    return handle ? handle->ctrl : nullptr;
}

}  // namespace GameLogic
