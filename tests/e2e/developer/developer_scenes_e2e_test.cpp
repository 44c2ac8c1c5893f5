// The small developer scenes headless: each runs clean for 30 frames, and scripted taps on their
// buttons reach what they drive (the vibration stand-in, the scene stubs, the samples' logs).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

// These tests start one developer scene per run and judge it by its exit code and the text it
// logs. RunScene builds the command line and, when there is a script, the input file; Count then
// tells how often a line was logged. The first test walks a table of scenes with exact counts, so
// a button that fires twice fails just as one that never fires. The second asks for a scene that
// does not exist and reads the resulting message.
size_t Count(const std::string& text, const std::string& needle) {
    size_t n = 0;
    // The search resumes after the whole match, so matches never overlap: "aa" is found twice in
    // "aaaa". The needle must not be empty, or the position would never advance.
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
    return n;
}

test::AppRun RunScene(const test::TempDir& dir, const std::string& scene, int frames, const std::string& script) {
    // With the step fixed at 0.016, the frame count also sets the game time: 30 frames are 0.48 s
    // and 120 are 1.92 s.
    std::vector<std::string> args = {"--headless", "--scene", scene, "--frames", std::to_string(frames), "--fixed-dt", "0.016",
                                     "--data-dir", (dir.path() / "data").string()};
    // An empty script leaves out --input altogether, so the scene runs untouched.
    if (!script.empty()) {
        std::ofstream(dir.path() / "input.txt") << script;
        args.insert(args.end(), {"--input", (dir.path() / "input.txt").string()});
    }
    return test::RunApp(args, dir.path());
}

struct Expect {
    std::string line;
    // Compared for equality, so 0 demands that the line is absent.
    size_t count;  // times it appears in the log
};

struct Case {
    const char* scene;
    // Must lie beyond the last frame named in the script, as the run has no other end: the taps at
    // 5, 30 and 50 go with 90 frames.
    int frames;
    std::string script;
    std::vector<Expect> expects;
};

TEST(DeveloperScenesE2eTest, ScenesRunCleanAndTheirButtonsAct) {
    const Case cases[] = {
        {"test-vibrator", 30, "", {{"StartShock", 0}}},
        {"test-vibrator", 120, "5 tap-object /UIRoot/MiddleCanvas/TestVibrator/Start\n", {{"StartShock 100 ms, amplitude 128", 9}}},
        {"demo2", 30, "", {{"demo2: TestUI2 instanced", 0}}},
        {"demo2", 90,
         "5 tap-object /UIRoot/MiddleCanvas/Demo2/InsUI\n30 tap-object /TestUI2/LoadScene\n50 tap-object /TestUI2/ReleaseScene\n",
         {{"demo2: TestUI2 instanced", 1},
          {"LoadSceneAsync is not supported by this engine: Assets/ABResource/Scene/Level1", 1},
          {"UnloadScene is not supported by this engine: Assets/ABResource/Scene/Level1", 1}}},
        {"demo2", 60, "5 tap-object /UIRoot/MiddleCanvas/Demo2/InsUIAsync\n30 tap-object /UIRoot/MiddleCanvas/Demo2/DelTemp\n",
         {{"demo2: TestUI2 instanced", 1}, {"demo2: temporary assets released", 1}}},
        // Typed text with no field focused: no one takes it, the run says so.
        {"test-data", 30, "5 text 12\n", {{"input script: text at frame 5 with no text field focused", 1}}},
        {"samples", 30, "",
         {{"config sample: ConstStringData loaded, row 1 found", 1},
          {"value test: a == b false, a < b false, a > b true, b true", 1},
          {"value test: ++a = 5", 1},
          {"value test: b + a = 6", 1},
          {"value test: b + 1 = 7", 1},
          {"value test: stored a < b = true", 1},
          {"samples: playing common looping", 1}}},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const test::AppRun run = RunScene(dir, c.scene, c.frames, c.script);
        ASSERT_EQ(run.exitCode, 0) << c.scene << "\n" << run.err;
        // Checked for every case, so a scene that logs all its expected lines still fails if it
        // also logs an error.
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << c.scene << "\n" << run.err;
        for (const Expect& e : c.expects) EXPECT_EQ(Count(run.err, e.line), e.count) << c.scene << ": " << e.line << "\n" << run.err;
    }
}

TEST(DeveloperScenesE2eTest, AnUnknownSceneNamesEveryScene) {
    test::TempDir dir;
    const test::AppRun run = RunScene(dir, "nosuch", 5, "");
    // The unknown name must end the run with this exit code, whatever the frame count.
    EXPECT_EQ(run.exitCode, 2);
    // Both output streams are joined for the search, so the list of scenes may be printed on
    // either. A scene that is renamed has to be changed here too.
    for (const char* name : {"widgets", "screens", "ads", "test-vibrator", "demo2", "samples", "test-data"})
        EXPECT_NE((run.out + run.err).find(name), std::string::npos) << name << "\n" << run.err;
}

}  // namespace
