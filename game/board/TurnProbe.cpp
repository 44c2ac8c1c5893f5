/*
 * Works out what the player could draw by applying the selection line's joining rules to paths
 * held in local vectors. Resolve turns cells into slots and recorded colours, NextCells judges the
 * neighbours of the last slot, and LegalPaths repeats that step depth-first. The overloads without
 * a controller look up the running level through Current and return an empty result when there is
 * none.
 */
#include "board/TurnProbe.h"

#include <algorithm>

#include "board/ISourceDrop.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/SelectionLine.h"
#include "board/SequenceFSM.h"
#include "board/Slot.h"
#include "board/StepDiamondManager.h"
#include "board/TurnScript.h"
#include "units/PlayerUnit.h"

namespace GameLogic {

namespace {

// Puts a path's attack on the hero while its next cells are judged, and takes it off again.
class AttackScope {
public:
    AttackScope(PlayerUnit* hero, int base) : _hero(hero) {
        if (!_hero) return;
        // Attack() is taken to include AttackIncrease, so the increase comes off here and the
        // destructor can hand the plain base back to SetAttack.
        _saved = _hero->Attack() - _hero->AttackIncrease;
        _hero->SetAttack(base);
    }
    ~AttackScope() {
        if (_hero) _hero->SetAttack(_saved);
    }
    // A copy would put the attack back a second time, perhaps after another scope had begun.
    AttackScope(const AttackScope&) = delete;
    AttackScope& operator=(const AttackScope&) = delete;

private:
    PlayerUnit* _hero;
    int _saved = 0;
};

// The path's slots and recorded colours; false when a cell has no slot or it does not start at
// the hero.
bool Resolve(const LevelControl& ctrl, const TurnProbe::Path& path, std::vector<Slot*>& slots, std::vector<EUnitColor>& colors) {
    const PlayerUnit* hero = ctrl.Player;
    if (!hero || !hero->Slot || !ctrl.LevelBoard) return false;
    slots.clear();
    colors.clear();
    // The hero's slot is entry 0 even for an empty path, so later code can rely on back() and on
    // both vectors having the same length.
    slots.push_back(hero->Slot);
    colors.push_back(hero->Slot->UnitColor);
    // The hero is already in the lists, so a path naming it first is read from index 1: {hero, A,
    // B} yields three slots, not four. A path starting elsewhere is refused on the next line.
    const size_t first = !path.empty() && path.front() == hero->Slot->Index ? 1 : 0;
    if (!path.empty() && first == 0) return false;
    for (size_t i = first; i < path.size(); ++i) {
        Slot* slot = ctrl.LevelBoard->GetSlot(path[i]);
        if (!slot) return false;
        // A recorded colour depends on the one before it, so cells must be resolved in path order.
        colors.push_back(SelectionLine::JoinColor(colors.back(), *slot));
        slots.push_back(slot);
    }
    return true;
}

// The cells after the path's last slot that join, in NodeIndex order (neighbours row by row).
void NextCells(const LevelControl& ctrl, const std::vector<Slot*>& slots, const std::vector<EUnitColor>& colors,
               std::vector<Slot*>& out) {
    out.clear();
    const NodeIndex last = slots.back()->Index;
    // Must live through the whole loop: JudgeJoin gets the hero and has to see the attack this
    // path would give.
    AttackScope scope(ctrl.Player, SelectionLine::PathBaseAttack(slots));
    // With x outside and y inside, the order is (-1,-1), (-1,0), (-1,1), (0,-1) and so on, which
    // callers see as NodeIndex order.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            Slot* slot = ctrl.LevelBoard->GetSlot({last.x + dx, last.y + dy});
            // Cells off the board have no slot, and a slot already on the path, the hero's
            // included, cannot be joined twice.
            if (!slot || std::find(slots.begin(), slots.end(), slot) != slots.end()) continue;
            if (SelectionLine::JudgeJoin(slots, colors, *slot, ctrl.Player) == EJoinResult::Ok) out.push_back(slot);
        }
}

const LevelControl* Current() {
    const LevelControl* ctrl = LevelManager::Instance().LvCtrl_Current();
    return ctrl && ctrl->LevelData && ctrl->LevelBoard ? ctrl : nullptr;
}

}  // namespace

bool TurnProbe::BoardIsStill(const LevelControl& ctrl) {
    if (!CanDraw()) return false;
    const ISourceDrop* drops = ctrl.SourceDrop.get();
    // A level without a drop handler has nothing to wait for.
    return !drops || (drops->IsDropComplete() && drops->IsCollectComplete());
}

bool TurnProbe::CanDraw() {
    const LevelControl* ctrl = LevelManager::Instance().LvCtrl_Current();
    return ctrl && ctrl->Player && ctrl->Player->Slot && SelectionLine::Instance().IsActive() && TurnScript::IsDrawing(ctrl);
}

std::vector<NodeIndex> TurnProbe::JoinableNext(const LevelControl& ctrl, const Path& path) {
    std::vector<Slot*> slots, next;
    std::vector<EUnitColor> colors;
    std::vector<NodeIndex> out;
    if (!Resolve(ctrl, path, slots, colors)) return out;
    NextCells(ctrl, slots, colors, next);
    for (const Slot* s : next) out.push_back(s->Index);
    return out;
}

// Here slots and colors hold the path being tried, while candidates[d] and cursor[d] hold the
// neighbours at depth d and the next one to try. Say the hero can join A and B, A leads only to C,
// and maxTargets is 2: the result is hero-A, hero-A-C, hero-B. With limit 2 the last is not
// reached.
std::vector<TurnProbe::Path> TurnProbe::LegalPaths(const LevelControl& ctrl, int maxTargets, std::size_t limit) {
    std::vector<Path> paths;
    std::vector<Slot*> slots;
    std::vector<EUnitColor> colors;
    if (maxTargets < 1 || limit == 0 || !Resolve(ctrl, {}, slots, colors)) return paths;
    std::size_t extensions = 0;
    // Depth-first with an explicit stack of candidate lists, one per depth.
    std::vector<std::vector<Slot*>> candidates(1);
    std::vector<size_t> cursor(1, 0);
    NextCells(ctrl, slots, colors, candidates[0]);
    while (!cursor.empty() && extensions < limit) {
        const size_t depth = cursor.size() - 1;
        if (cursor[depth] >= candidates[depth].size()) {
            cursor.pop_back();
            candidates.pop_back();
            // Leaving a depth also removes the slot that opened it. Depth 0 was opened by the
            // hero, which must stay, hence the size test.
            if (slots.size() > 1) {
                slots.pop_back();
                colors.pop_back();
            }
            continue;
        }
        // The cursor moves on before going deeper, so coming back resumes at the next neighbour.
        Slot* slot = candidates[depth][cursor[depth]++];
        colors.push_back(SelectionLine::JoinColor(colors.back(), *slot));
        slots.push_back(slot);
        ++extensions;
        Path path;
        path.reserve(slots.size());
        for (const Slot* s : slots) path.push_back(s->Index);
        paths.push_back(std::move(path));
        // The hero is not a target, so it is taken off the count. At full length no candidate list
        // is pushed, and the slot has to be removed here instead of by the branch above.
        if (static_cast<int>(slots.size()) - 1 < maxTargets) {
            candidates.emplace_back();
            NextCells(ctrl, slots, colors, candidates.back());
            cursor.push_back(0);
        } else {
            slots.pop_back();
            colors.pop_back();
        }
    }
    return paths;
}

std::vector<NodeIndex> TurnProbe::JoinableNext(const Path& path) {
    const LevelControl* ctrl = Current();
    return ctrl ? JoinableNext(*ctrl, path) : std::vector<NodeIndex>{};
}

std::vector<TurnProbe::Path> TurnProbe::LegalPaths(int maxTargets, std::size_t limit) {
    const LevelControl* ctrl = Current();
    return ctrl ? LegalPaths(*ctrl, maxTargets, limit) : std::vector<Path>{};
}

nlohmann::json TurnProbe::Snapshot() {
    const auto& line = SelectionLine::Instance().SlotList();
    // Starting from an explicit array makes an empty line print as [] and not as null.
    nlohmann::json path = nlohmann::json::array();
    for (const Slot* s : line) path.push_back({s->Index.x, s->Index.y});
    // An undrawn line has no hero entry to subtract, so it reports 0 and not -1.
    return {{"steps", line.empty() ? 0 : static_cast<int>(line.size()) - 1},
            {"path", path},
            {"tier", StepDiamondManager::Instance().CurTier()}};
}

}  // namespace GameLogic
