/*
 * Feeds a script's events to the frame loop and holds the later ones back while a game command
 * waits or runs. Each frame needs EventsAt before the tick and AfterTick after it: the first
 * supplies the touches, the second sees what the tick made of them. next_ marks the first event
 * not yet taken, delay_ the shift of those that follow, and draw_ the draw in progress. A draw
 * spreads its touches over several frames, then has its path compared with the script.
 */
#include "ScriptRunner.h"

#include <string>

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/SelectionLine.h"
#include "board/BoardCamera.h"
#include "board/Slot.h"
#include "board/TurnProbe.h"
#include "board/TurnScript.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/system/Log.h"
#include "units/PlayerUnit.h"

using engine::ScriptedEvent;

namespace {

std::string CellText(std::pair<int, int> c) { return std::to_string(c.first) + "," + std::to_string(c.second); }

GameLogic::LevelControl* Level() { return GameLogic::LevelManager::Instance().LvCtrl_Current(); }

// The window pixel of a cell's centre through the board camera.
bool CellPoint(std::pair<int, int> cell, float& x, float& y) {
    GameLogic::LevelControl* ctrl = Level();
    // The camera and the level can each be absent, and a cell may have no slot; x and y are then
    // left untouched.
    GameLogic::BoardCamera* board = GameLogic::LevelManager::Instance().BoardCamera();
    engine::Camera* camera = board ? board->GetCamera() : nullptr;
    if (!ctrl || !ctrl->LevelBoard || !camera) return false;
    const GameLogic::Slot* slot = ctrl->LevelBoard->GetSlot({cell.first, cell.second});
    if (!slot) return false;
    const engine::Vector3 p = camera->WorldToScreenPoint(slot->GetTransform()->Position());
    x = p.x;
    y = static_cast<float>(engine::Screen::Height()) - p.y;  // window pixels count from the top
    return true;
}

}  // namespace

// While a draw is unfinished only its touches are returned. Otherwise all events that are due come
// out in one call, up to the first command that has to wait.
std::vector<ScriptedEvent> ScriptRunner::EventsAt(uint64_t frame) {
    std::vector<ScriptedEvent> out;
    if (draw_) {
        if (!draw_->finished) {
            DrawEvent(frame, out);
            return out;
        }
        // A draw written for frame 100 and let go at 106 is cleared at 107, so delay_ becomes 7
        // and a line written for 120 runs at 127. The shift never shrinks, which keeps the later
        // lines in order.
        if (frame > draw_->line->frame) delay_ = std::max(delay_, frame - draw_->line->frame);
        draw_.reset();
    }
    while (next_ < events_.size() && events_[next_].frame + delay_ <= frame) {
        const ScriptedEvent& e = events_[next_];
        if (e.command.empty()) {
            out.push_back(e);
            ++next_;
            continue;
        }
        if (e.command == "draw") {
            // next_ stays on the line, so the same draw is tried again next frame.
            if (!StartDraw(e, frame)) return out;  // waits, and the later lines with it
            ++next_;
            DrawEvent(frame, out);
            return out;
        }
        if (engine::InputScript::IsGameCommand(e.command)) {
            // Taken at once or waits, and the later lines with it.
            if (GameLogic::TurnScript::Run(e.command) != GameLogic::TurnScript::State::Done) return out;
            // A command due at 50 and done at 80 sets the delay to 30; one done on time leaves it
            // as it was.
            if (frame > e.frame + delay_) delay_ = frame - e.frame;
            ++next_;
            continue;
        }
        ++next_;  // a command this build does not run (the parser refuses unknown ones)
    }
    return out;
}

// Draw keeps a pointer into events_, so the script's event list must stay alive and unchanged
// while the draw runs.
bool ScriptRunner::StartDraw(const ScriptedEvent& line, uint64_t frame) {
    if (!GameLogic::TurnProbe::CanDraw()) return false;
    GameLogic::LevelControl* ctrl = Level();
    GameLogic::SelectionLine& selection = GameLogic::SelectionLine::Instance();
    if (!GameLogic::TurnProbe::HasDrawGate() && ctrl && ctrl->Player) {
        // No drawing sub-state yet to hand the hero to the line: do what its entry does.
        const auto& path = selection.SlotList();
        // Clearing a path that starts away from the hero leaves the list empty, which makes the
        // next line set the player again.
        if (!path.empty() && path.front() != ctrl->Player->Slot) selection.Clear();
        if (selection.Player() != ctrl->Player || selection.SlotList().empty()) selection.SetPlayer(ctrl->Player);
    }
    Draw d;
    d.line = &line;
    d.start = frame;
    // Each cell takes two frames. Three cells from frame 100 give down at 100, moves at 102 and
    // 104, and up at 106.
    d.upFrame = frame + 2 * line.cells.size();
    draw_ = d;
    return true;
}

// The frames in between return nothing. The line needs at least one cell, as the lift has no cell
// of its own and repeats the last one.
void ScriptRunner::DrawEvent(uint64_t frame, std::vector<ScriptedEvent>& out) const {
    if (!draw_ || frame < draw_->start || (frame - draw_->start) % 2 != 0) return;
    const auto& cells = draw_->line->cells;
    const size_t k = static_cast<size_t>((frame - draw_->start) / 2);
    if (k > cells.size()) return;
    const bool up = k == cells.size();
    const auto cell = cells[up ? cells.size() - 1 : k];
    ScriptedEvent e;
    e.frame = frame;
    using T = engine::PlatformEvent::Type;
    e.event = engine::PlatformEvent{k == 0 ? T::PointerDown : up ? T::PointerUp : T::PointerMove};
    if (!CellPoint(cell, e.event.x, e.event.y)) {
        engine::Log::Warning("input script line " + std::to_string(draw_->line->line) + ": draw: no board cell " + CellText(cell) +
                             " to touch at frame " + std::to_string(frame));
        return;
    }
    out.push_back(e);
}

// The path is checked on the frame of the lift, once its tick has run. The draw is only marked
// finished here; the next EventsAt works out the delay and drops it.
void ScriptRunner::AfterTick(uint64_t frame) {
    if (!draw_ || draw_->finished) return;
    if (!GameLogic::TurnProbe::HasDrawGate()) GameLogic::SelectionLine::Instance().UpdateByState();
    if (frame >= draw_->upFrame) {
        CheckDraw();
        draw_->finished = true;
    }
}

void ScriptRunner::CheckDraw() const {
    std::vector<std::pair<int, int>> expected = draw_->line->cells;
    GameLogic::LevelControl* ctrl = Level();
    if (ctrl && ctrl->Player && ctrl->Player->Slot) {
        const NodeIndex h = ctrl->Player->Slot->Index;
        // The path starts at the hero's own cell, which a script may leave out: with the hero on
        // 2,3, a draw of "2,4 2,5" is expected as 2,3 2,4 2,5.
        if (expected.front() != std::pair<int, int>{h.x, h.y}) expected.insert(expected.begin(), {h.x, h.y});
    }
    const auto& path = GameLogic::SelectionLine::Instance().SlotList();
    for (size_t i = 0; i < expected.size(); ++i) {
        const bool same = i < path.size() && path[i]->Index == NodeIndex{expected[i].first, expected[i].second};
        if (same) continue;
        // Only the first cell that differs is reported, since one missing cell puts those after it
        // out of step. Cells beyond the expected ones are not looked at.
        engine::Log::Warning("input script line " + std::to_string(draw_->line->line) + ": draw: cell " + CellText(expected[i]) +
                             " did not join the path");
        return;
    }
}

void ScriptRunner::WarnUnrun() const {
    for (size_t i = next_; i < events_.size(); ++i) {
        const ScriptedEvent& e = events_[i];
        // Events of one script line share its number and follow each other. The first one left is
        // exempt, so a line that ran in part is still named.
        if (i > next_ && events_[i - 1].line == e.line) continue;  // one warning per line
        engine::Log::Warning("input script line " + std::to_string(e.line) + " (frame " + std::to_string(e.frame) + (e.command.empty() ? "" : ", " + e.command) +
                             ") never ran");
    }
}
