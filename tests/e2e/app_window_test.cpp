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
