#pragma once
// Plays an input script through the frames: plain lines at their frames, game commands once the
// game can take them. While a game command waits or runs, the later lines wait; when it ends
// they run in order, shifted by the time it took, so their spacing stays (see InputScript.h).
//
// Game commands: `draw` (cells over the board, taken while the player may draw); `banner`,
// `fight`, `wait-draw`, `wait-result` (GameLogic::TurnScript). Its touches go
// through the normal pointer path and the board camera, so the selection line's own ray cast
// decides what joins. Until the round machine polls the line while the player draws, the runner
// polls it after each frame of a draw.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/InputScript.h"

class ScriptRunner {
public:
    explicit ScriptRunner(const engine::InputScript& script) : events_(script.Events()) {}

    // The events to feed at `frame`, before its tick.
    std::vector<engine::ScriptedEvent> EventsAt(uint64_t frame);
    // After the frame's tick.
    void AfterTick(uint64_t frame);
    // Warns about the lines that never ran (at the end of the run).
    void WarnUnrun() const;

private:
    struct Draw {
        const engine::ScriptedEvent* line = nullptr;
        uint64_t start = 0;   // the frame it was taken
        uint64_t upFrame = 0;
        bool finished = false;
    };

    // The touch of a running draw at this frame, if it has one.
    void DrawEvent(uint64_t frame, std::vector<engine::ScriptedEvent>& out) const;
    bool StartDraw(const engine::ScriptedEvent& line, uint64_t frame);
    void CheckDraw() const;

    const std::vector<engine::ScriptedEvent>& events_;
    size_t next_ = 0;
    uint64_t delay_ = 0;  // frames the later lines are shifted by
    std::optional<Draw> draw_;
};
