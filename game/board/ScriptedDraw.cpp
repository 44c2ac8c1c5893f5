/*
 * Plays one scripted line of cells as a series of touch events. Run counts its own calls and, on
 * set counts, has Touch turn a cell into a window point and put an event in a pending list;
 * TakeEvents later empties that list into the frame's events, together with anything Queue added.
 * The running line and the pending list are function statics, so they outlive each call, and Reset
 * drops both. Run has to be called again with the same text until it returns Done, because a
 * different text starts another line.
 */
#include "board/ScriptedDraw.h"

#include <optional>
#include <sstream>
#include <utility>

#include "board/BoardCamera.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "board/TurnProbe.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/states/MDebug.h"
#include "units/PlayerUnit.h"

namespace GameLogic {

namespace {

using State = engine::InputScript::CommandState;

struct Running {
    std::string text;  // the cells as written, to tell one line from the next
    std::vector<NodeIndex> cells;
    size_t call = 0;  // frames since the touch went down
    // The path before the first cell, when the line goes on from the path's last point (a touch on
    // it keeps the path); empty otherwise.
    std::vector<NodeIndex> kept;
};

std::optional<Running>& Current() {
    static std::optional<Running> running;
    return running;
}

std::vector<engine::PlatformEvent>& Pending() {
    static std::vector<engine::PlatformEvent> pending;
    return pending;
}

// Splits on blanks and reads each piece as number, separator, number, so "3,4 5,4" gives {3,4} and
// {5,4}. A piece that does not read this way is skipped, and the result may be empty.
std::vector<NodeIndex> ParseCells(const std::string& text) {
    std::vector<NodeIndex> cells;
    std::istringstream in(text);
    std::string cell;
    while (in >> cell) {
        int x = 0, y = 0;
        char comma = 0;
        std::istringstream cs(cell);
        if (cs >> x >> comma >> y) cells.push_back({x, y});
    }
    return cells;
}

// The window pixel of a cell's centre through the board camera.
bool CellPoint(NodeIndex cell, float& x, float& y) {
    LevelControl* ctrl = LevelManager::Instance().LvCtrl_Current();
    GameLogic::BoardCamera* board = LevelManager::Instance().BoardCamera();
    engine::Camera* camera = board ? board->GetCamera() : nullptr;
    const Slot* slot = ctrl && ctrl->LevelBoard ? ctrl->LevelBoard->GetSlot(cell) : nullptr;
    if (!camera || !slot) return false;
    const engine::Vector3 p = camera->WorldToScreenPoint(slot->GetTransform()->Position());
    x = p.x;
    y = static_cast<float>(engine::Screen::Height()) - p.y;  // window pixels count from the top
    return true;
}

std::string CellText(NodeIndex c) { return std::to_string(c.x) + "," + std::to_string(c.y); }

// A cell without a screen point costs only its own event: the warning is logged and Run's count
// goes on, so the script still ends.
void Touch(engine::PlatformEvent::Type type, NodeIndex cell) {
    engine::PlatformEvent e{type};
    if (!CellPoint(cell, e.x, e.y)) {
        MDebug::LogWarning("input script draw: no board cell " + CellText(cell) + " to touch");
        return;
    }
    Pending().push_back(e);
}

// Compares only as many points as were expected; further points on the path raise no warning.
// Needs at least one cell, which Run ensures before it gets this far, since front() is read.
void Check(const Running& run) {
    std::vector<NodeIndex> expected = run.kept;
    expected.insert(expected.end(), run.cells.begin(), run.cells.end());
    LevelControl* ctrl = LevelManager::Instance().LvCtrl_Current();
    if (run.kept.empty() && ctrl && ctrl->Player && ctrl->Player->Slot && expected.front() != ctrl->Player->Slot->Index)
        expected.insert(expected.begin(), ctrl->Player->Slot->Index);
    const auto& path = SelectionLine::Instance().SlotList();
    for (size_t i = 0; i < expected.size(); ++i) {
        if (i < path.size() && path[i]->Index == expected[i]) continue;
        MDebug::LogWarning("input script draw: cell " + CellText(expected[i]) + " did not join the path");
        return;
    }
}

}  // namespace

State ScriptedDraw::Run(const std::string& cells) {
    std::optional<Running>& running = Current();
    if (!running || running->text != cells) {
        // Nothing is stored while drawing is not allowed, so the next call with this text tries
        // again from the start.
        if (!TurnProbe::CanDraw()) return State::Waiting;
        running = Running{cells, ParseCells(cells), 0};
        if (running->cells.empty()) {
            running.reset();
            return State::Done;
        }
        // With a path (2,0) (2,1) (2,2) and cells "2,2 3,2", kept becomes (2,0) (2,1) and Check
        // expects all four points in order. This has to be read before the first touch changes the
        // path.
        const auto& path = SelectionLine::Instance().SlotList();
        if (path.size() > 1 && path.back()->Index == running->cells.front())
            for (size_t i = 0; i + 1 < path.size(); ++i) running->kept.push_back(path[i]->Index);
    }
    Running& r = *running;
    const size_t n = r.cells.size();
    using T = engine::PlatformEvent::Type;
    // For 3 cells, call 0 presses on the first, calls 2 and 4 move to the second and third, call 6
    // releases and call 7 checks. The odd calls before that only wait.
    const size_t call = r.call++;
    if (call == 0) Touch(T::PointerDown, r.cells[0]);
    else if (call % 2 == 0 && call / 2 < n) Touch(T::PointerMove, r.cells[call / 2]);
    else if (call == 2 * n) Touch(T::PointerUp, r.cells[n - 1]);
    else if (call > 2 * n) {
        Check(r);
        running.reset();
        return State::Done;
    }
    return State::Waiting;
}

// Appends after the events already gathered, then clears, so each pending event is delivered once.
void ScriptedDraw::TakeEvents(std::vector<engine::PlatformEvent>& events) {
    auto& pending = Pending();
    events.insert(events.end(), pending.begin(), pending.end());
    pending.clear();
}

void ScriptedDraw::Queue(const engine::PlatformEvent& event) { Pending().push_back(event); }

void ScriptedDraw::Reset() {
    Current().reset();
    Pending().clear();
}

}  // namespace GameLogic
