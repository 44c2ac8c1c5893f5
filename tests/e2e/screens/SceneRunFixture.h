#pragma once
// A scripted run of the game binary in a developer scene, in a real 540 x 960 window on SDL's
// offscreen driver at a fixed 1/60 s a frame: the input script taps objects by path, the run
// report goes to report.json and each named screenshot to <name>.png in the test's directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/GuideSave.h"
#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace test {

class SceneRunFixture : public ::testing::Test {
protected:
    // Runs `frames` frames of developer scene `scene` with the input script `script`, taking the
    // screenshot `name` at each (frame, name) of `shots`; the result is left in `run`.
    void RunScene(const std::string& scene, int frames, const std::string& script, const std::vector<std::pair<int, const char*>>& shots) {
        std::ofstream(dir.path() / "input.txt") << script;
        WriteGuideProgressSave(dir.path() / "data", 9, guideTask);  // a returning player: the menu, not level 1
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<std::string> args = {"--video-driver", "offscreen", "--fixed-dt", "0.016666667", "--frames", std::to_string(frames),
                                         "--data-dir", (dir.path() / "data").string(), "--scene", scene,
                                         "--input", (dir.path() / "input.txt").string(), "--report", (dir.path() / "report.json").string()};
        for (const auto& [frame, name] : shots)
            args.insert(args.end(), {"--screenshot", std::to_string(frame) + ":" + (dir.path() / (std::string(name) + ".png")).string()});
        run = RunApp(args, dir.path());
    }
    Screenshot Shot(const char* name) { return Screenshot(dir.path() / (std::string(name) + ".png")); }

    TempDir dir;
    bool guideTask = false;  // the saved task list holds the inn guide's task 99, claimable
    AppRun run;
};

}  // namespace test
