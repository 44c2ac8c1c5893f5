#pragma once
// What a slot decorator puts on a board cell.
#include <cstdint>

#include "board/BoardEnums.h"

namespace GameLogic {

enum class EEffectType : int32_t { None = 0, DescreaseAtk = 1 };
enum class EEffectTiming : int32_t { None = 0, Stay = 1, PassBy = 2 };
using ::EDoorType;  // the door kinds live with the shared board enums

// The effect held inside a slot. IsRejectMonster keeps goblins from being filled in and elites
// from entering.
struct SlotEffect {
    EEffectType Type = EEffectType::None;
    EEffectTiming Timing = EEffectTiming::None;
    bool IsRejectMonster = false;

    void Set(EEffectType type, EEffectTiming timing, bool isRejectMonster) {
        Type = type;
        Timing = timing;
        IsRejectMonster = isRejectMonster;
    }
    void Clear() { Set(EEffectType::None, EEffectTiming::None, false); }
};

}  // namespace GameLogic
