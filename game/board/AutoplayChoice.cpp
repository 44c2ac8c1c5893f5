#include "board/AutoplayChoice.h"

#include <algorithm>
#include <tuple>

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelData.h"
#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "units/PlayerUnit.h"
#include "units/StuffingBase.h"

namespace GameLogic {

std::vector<AutoplayTarget> AutoplayChoice::Targets(const LevelControl& ctrl, const TurnProbe::Path& path) {
    std::vector<AutoplayTarget> out;
    const PlayerUnit* hero = ctrl.Player;
    if (!hero || !hero->Slot || !ctrl.LevelBoard || path.empty() || path.front() != hero->Slot->Index) return out;
    out.reserve(path.size() - 1);
    int sum = 0;  // the gains of the pieces before the target, as the hero's run adds them
    for (size_t i = 1; i < path.size(); ++i) {
        const Slot* slot = ctrl.LevelBoard->GetSlot(path[i]);
        if (!slot) return {};
        const StuffingBase* piece = slot->Stuffing;
        AutoplayTarget t;
        t.cell = path[i];
        t.kind = slot->SlotType;
        t.hp = piece ? piece->CurHp : 0;
        t.attack = t.kind == ESlotType::Goblin ? 1 : std::max(0, sum) + hero->AttackIncrease;
        t.killed = piece && t.kind != ESlotType::Door && t.attack >= t.hp;
        out.push_back(t);
        sum += SelectionLine::CalculateAttackIncrease(piece);
    }
    return out;
}

int AutoplayChoice::GoalProgress(const LevelControl& ctrl, const AutoplayTarget& target) {
    if (!ctrl.LevelData || !target.killed) return 0;
    switch (ctrl.LevelData->GoalType) {
        case EGoalType::Goblin: return target.kind == ESlotType::Goblin ? 1 : 0;
        // The goal bosses are not taught yet: their combo's damage is not foreseen here.
        case EGoalType::Boss: return 0;
    }
    return 0;
}

AutoplayScore AutoplayChoice::Score(const LevelControl& ctrl, const TurnProbe::Path& path) {
    AutoplayScore score;
    const std::vector<AutoplayTarget> targets = Targets(ctrl, path);
    for (const AutoplayTarget& t : targets) {
        score.goal += GoalProgress(ctrl, t);
        if (t.killed) ++score.kills;
    }
    score.length = static_cast<int>(targets.size());
    // A door joins the path only once it is open (it takes the colour Last).
    score.door = !targets.empty() && targets.back().kind == ESlotType::Door;
    return score;
}

bool AutoplayChoice::Better(const AutoplayScore& a, const AutoplayScore& b) {
    return std::tie(a.door, a.goal, a.kills, a.length) > std::tie(b.door, b.goal, b.kills, b.length);
}

std::optional<TurnProbe::Path> AutoplayChoice::Choose(const LevelControl& ctrl, std::size_t limit) {
    std::vector<TurnProbe::Path> paths = TurnProbe::LegalPaths(ctrl, kMaxTargets, limit);
    std::optional<TurnProbe::Path> best;
    AutoplayScore bestScore;
    for (TurnProbe::Path& path : paths) {
        const AutoplayScore score = Score(ctrl, path);
        if (best && !Better(score, bestScore)) continue;  // the first found keeps a tie
        bestScore = score;
        best = std::move(path);
    }
    return best;
}

}  // namespace GameLogic
