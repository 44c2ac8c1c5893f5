#include "board/AutoplayChoice.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>

#include "Config/MonsterData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelData.h"
#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "units/Boss.h"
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
        // A boss takes the combo: the blows from its 4th attack event on, three in the hero's clip.
        const int blows = t.kind == ESlotType::Boss ? kBossBlows : 1;
        t.damage = piece && t.kind != ESlotType::Door ? std::min(t.hp, t.attack * blows) : 0;
        t.killed = piece && t.kind != ESlotType::Door && t.attack * blows >= t.hp;
        if (const auto* boss = dynamic_cast<const Boss*>(piece); boss && boss->MonsterData) t.monsterId = boss->MonsterData->ID;
        out.push_back(t);
        sum += SelectionLine::CalculateAttackIncrease(piece);
    }
    return out;
}

bool AutoplayChoice::IsGoalBoss(const LevelControl& ctrl, uint32_t monsterId) {
    if (!ctrl.LevelData || monsterId == 0) return false;
    std::stringstream ids(ctrl.LevelData->GoalStuffingID);
    for (std::string id; std::getline(ids, id, ',');)
        if (!id.empty() && std::strtoul(id.c_str(), nullptr, 10) == monsterId) return true;
    return false;
}

int AutoplayChoice::GoalProgress(const LevelControl& ctrl, const AutoplayTarget& target) {
    if (!ctrl.LevelData) return 0;
    if (target.kind == ESlotType::Boss) {
        // Damage to a goal boss is progress; so is damage to a door boss once the goal is met
        // (it stands between the hero and the way out).
        const bool goalBoss = ctrl.LevelData->GoalType == EGoalType::Boss && IsGoalBoss(ctrl, target.monsterId);
        const bool blocksDoor = ctrl.IsGoalComplete && target.cell == NodeIndex{7, 3};
        return goalBoss || blocksDoor ? target.damage : 0;
    }
    if (!target.killed) return 0;
    return ctrl.LevelData->GoalType == EGoalType::Goblin && target.kind == ESlotType::Goblin ? 1 : 0;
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
