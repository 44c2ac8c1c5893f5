/*
 * Rates the paths the turn probe finds and hands back the best. Choose asks Ranked for one path;
 * Ranked drops those that fail Meets, scores the rest and sorts them. Score first has Targets
 * predict each hit along the path, then derives goal, kills, the stopping cell and the hearts lost
 * from that one list. The prediction is arithmetic on the current board, so Targets has to add up
 * gains in path order.
 */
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
#include "units/UnitInterfaces.h"

namespace GameLogic {

std::vector<AutoplayTarget> AutoplayChoice::Targets(const LevelControl& ctrl, const TurnProbe::Path& path) {
    std::vector<AutoplayTarget> out;
    const PlayerUnit* hero = ctrl.Player;
    // The empty test guards front() and also the size() - 1 below, which would wrap around on an
    // empty path.
    if (!hero || !hero->Slot || !ctrl.LevelBoard || path.empty() || path.front() != hero->Slot->Index) return out;
    out.reserve(path.size() - 1);
    int sum = 0;  // the gains of the pieces before the target, as the hero's run adds them
    for (size_t i = 1; i < path.size(); ++i) {
        const Slot* slot = ctrl.LevelBoard->GetSlot(path[i]);
        // A cell without a slot voids the whole list, not just this target; EndCell notices the
        // size mismatch.
        if (!slot) return {};
        const StuffingBase* piece = slot->Stuffing;
        AutoplayTarget t;
        t.cell = path[i];
        t.kind = slot->SlotType;
        t.hp = piece ? piece->CurHp : 0;
        // With an AttackIncrease of 1 and earlier gains of 2 the hit is 3. A negative sum counts
        // as 0 here but is carried on, so later gains must first make it up.
        t.attack = t.kind == ESlotType::Goblin ? 1 : std::max(0, sum) + hero->AttackIncrease;
        // A boss takes the combo: the blows from its 4th attack event on, three in the hero's clip.
        const int blows = t.kind == ESlotType::Boss ? kBossBlows : 1;
        // A boss with 10 points facing an attack of 3 loses min(10, 3 * 3) = 9 and survives; with
        // 9 points it would be killed.
        t.damage = piece && t.kind != ESlotType::Door ? std::min(t.hp, t.attack * blows) : 0;
        t.killed = piece && t.kind != ESlotType::Door && t.attack * blows >= t.hp;
        if (const auto* boss = dynamic_cast<const Boss*>(piece); boss && boss->MonsterData) t.monsterId = boss->MonsterData->ID;
        out.push_back(t);
        // Added after the target is stored, so a piece's gain strengthens only the hits that
        // follow it.
        sum += SelectionLine::CalculateAttackIncrease(piece);
    }
    return out;
}

bool AutoplayChoice::IsGoalBoss(const LevelControl& ctrl, uint32_t monsterId) {
    // 0 is the id of a target that is no boss or has no monster row, so it must not match an entry
    // of the list.
    if (!ctrl.LevelData || monsterId == 0) return false;
    std::stringstream ids(ctrl.LevelData->GoalStuffingID);
    // Empty parts are skipped because strtoul would read them as 0: "12,,30" gives 12 and 30.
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
        // Damage counts even without a kill, so wearing a boss down over several turns scores in
        // each of them.
        return goalBoss || blocksDoor ? target.damage : 0;
    }
    if (!target.killed) return 0;
    return ctrl.LevelData->GoalType == EGoalType::Goblin && target.kind == ESlotType::Goblin ? 1 : 0;
}

NodeIndex AutoplayChoice::EndCell(const TurnProbe::Path& path, const std::vector<AutoplayTarget>& targets) {
    if (path.empty()) return NodeIndex::Invalid;
    // The list has one entry fewer than the path, the hero's cell having none. Any other size
    // means there is no prediction to go by, and the hero is taken to stay put.
    if (targets.empty() || targets.size() + 1 != path.size()) return path.front();
    const AutoplayTarget& last = targets.back();
    // If the last of three targets survives, the path has 4 cells and the hero stops at index 2.
    // With a single surviving target that is index 0, his own cell.
    return last.killed || last.kind == ESlotType::Door ? path.back() : path[path.size() - 2];
}

int AutoplayChoice::HeartsLostAt(const LevelControl& ctrl, NodeIndex cell, const std::vector<AutoplayTarget>& targets) {
    if (!ctrl.LevelBoard) return 0;
    int hearts = 0;
    for (const Slot* slot : ctrl.LevelBoard->BoardList) {
        StuffingBase* piece = slot ? slot->Stuffing : nullptr;
        if (!piece || slot->Index == cell) continue;
        auto* attacker = dynamic_cast<IAngryAttacker*>(piece);
        if (!attacker || !attacker->GetIsAngry()) continue;
        // A piece this path kills is gone before it could strike, so it costs no heart.
        const bool dies = std::any_of(targets.begin(), targets.end(),
                                      [&](const AutoplayTarget& t) { return t.killed && t.cell == slot->Index; });
        if (dies) continue;
        // The offset runs from attacker to hero: from (2,3) to (3,3) it is (1,0), a distance of 1.
        // A diagonal (1,1) sums to 2 and does not reach.
        const NodeIndex d = cell - slot->Index;
        bool reaches = false;
        if (slot->SlotType == ESlotType::Goblin) {
            reaches = std::abs(d.x) + std::abs(d.y) == 1;  // a diagonal goblin never attacks
        } else {
            for (const NodeIndex& offset : attacker->GetAttackRange()) reaches = reaches || offset == d;
        }
        if (reaches) ++hearts;
    }
    return hearts;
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
    // A path onto the door keeps 0 hearts without looking at the attackers.
    if (!score.door) score.hearts = HeartsLostAt(ctrl, EndCell(path, targets), targets);
    return score;
}

// Hearts are negated so that fewer compare as greater. Equal scores are not better either way,
// which the sort relies on.
bool AutoplayChoice::Better(const AutoplayScore& a, const AutoplayScore& b) {
    // Hearts before the goal: a hero that walks into a strike for one more goblin loses the level
    // (with the goal first, 27 of the 90 levels were lost; with the hearts first, 6).
    return std::tuple(a.door, -a.hearts, a.goal, a.kills, a.length) > std::tuple(b.door, -b.hearts, b.goal, b.kills, b.length);
}

bool AutoplayChoice::Meets(const LevelControl& ctrl, const TurnProbe::Path& path, const AutoplayCondition& condition) {
    // The size is cast before the subtraction, so an empty path gives -1 and fails even a minimum
    // of 0.
    const int targets = static_cast<int>(path.size()) - 1;
    if (targets < condition.minTargets || (condition.maxTargets > 0 && targets > condition.maxTargets)) return false;
    if (!condition.gemInside) return true;
    // Three cells are the least that leave one strictly between the hero and the end.
    if (!ctrl.LevelBoard || path.size() < 3) return false;
    auto kind = [&](NodeIndex c) {
        const Slot* slot = ctrl.LevelBoard->GetSlot(c);
        return slot ? slot->SlotType : ESlotType::Empty;
    };
    if (kind(path.back()) == ESlotType::Source) return false;
    for (size_t i = 1; i + 1 < path.size(); ++i)
        if (kind(path[i]) == ESlotType::Source) return true;
    return false;
}

std::vector<TurnProbe::Path> AutoplayChoice::Ranked(const LevelControl& ctrl, const AutoplayCondition& condition, std::size_t count,
                                                    std::size_t limit) {
    std::vector<TurnProbe::Path> paths = TurnProbe::LegalPaths(ctrl, kMaxTargets, limit);
    std::vector<std::pair<AutoplayScore, TurnProbe::Path>> scored;
    scored.reserve(paths.size());
    // std::move is only a cast here; the path is moved inside emplace_back, after Score has read
    // it.
    for (TurnProbe::Path& path : paths)
        if (Meets(ctrl, path, condition)) scored.emplace_back(Score(ctrl, path), std::move(path));
    // Squared distance from (3,3), enough for ordering: a path ending on (5,2) gives 4 + 1 = 5.
    auto middle = [](const TurnProbe::Path& p) {
        const NodeIndex d = p.back() - NodeIndex{3, 3};
        return d.x * d.x + d.y * d.y;
    };
    std::stable_sort(scored.begin(), scored.end(), [&](const auto& a, const auto& b) {
        if (Better(a.first, b.first)) return true;
        // Being worse is ruled out first, so the distance decides only between equal scores.
        if (Better(b.first, a.first) || !condition.endNearMiddle) return false;
        return middle(a.second) < middle(b.second);
    });
    std::vector<TurnProbe::Path> out;
    for (size_t i = 0; i < scored.size() && out.size() < count; ++i) out.push_back(std::move(scored[i].second));
    return out;
}

std::optional<TurnProbe::Path> AutoplayChoice::Choose(const LevelControl& ctrl, std::size_t limit, const AutoplayCondition& condition) {
    std::vector<TurnProbe::Path> best = Ranked(ctrl, condition, 1, limit);
    if (best.empty()) return std::nullopt;
    return std::move(best.front());
}

}  // namespace GameLogic
