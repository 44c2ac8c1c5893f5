#include <gtest/gtest.h>

#include <filesystem>

#include "support/RunApp.h"
#include "support/TempDir.h"

// The real window on SDL's offscreen driver: the game starts, draws and writes its screenshots.
TEST(AppWindow, OffscreenRunWritesScreenshots) {
    test::TempDir dir;
    const auto first = dir.path() / "first.png";
    const auto last = dir.path() / "last.png";
    auto run = test::RunApp({"--video-driver", "offscreen", "--fixed-dt", "0.016", "--frames", "20", "--data-dir",
                             (dir.path() / "data").string(), "--screenshot", "1:" + first.string(), "--screenshot",
                             "20:" + last.string()},
                            dir.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GT(std::filesystem::file_size(first), 100u);
    EXPECT_GT(std::filesystem::file_size(last), 100u);
}

// A window paces its frames in real time even when the game's clock is the stepped one of
// --clock (which starts at the given date and moves only with the frames): ten frames take a
// fraction of a second, not the years between that date and now.
TEST(AppWindow, SteppedClockKeepsRealTimeFramePacing) {
    test::TempDir dir;
    const std::string cmd = "timeout -s KILL 30 " + test::ShellQuote(PB_APP_PATH) +
                            " --video-driver offscreen --clock 2025-01-01T10:00:00 --frames 10 --data-dir " +
                            test::ShellQuote((dir.path() / "data").string()) + " >/dev/null 2>&1 </dev/null";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "the run was killed after 30 s";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
