// The "test-data" developer scene: its buttons, tapped by path, change the saved player records and
// open the screens they name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/helpers/CommonFunction.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

namespace {

nlohmann::json Saved(const std::filesystem::path& file) {
    auto plain = CommonFunction::AesDecrypt(test::Slurp(file));
    return plain ? nlohmann::json::parse(*plain) : nlohmann::json();
}

struct Case {
    std::vector<std::string> taps;  // buttons of /UIRoot/MiddleCanvas/TestData, 20 frames apart
    std::string logLine;            // expected in the log ("" for none)
    std::string screen;             // expected among the screens shown ("" for none)
    int material1;                  // material 1 in the saved records
};

TEST(TestDataSceneTest, ButtonsChangeTheRecordsAndOpenTheirScreens) {
    const Case cases[] = {
        {{"AddSource", "TestSettlement"}, "", "SettlementUI", 10},
        {{"AddSource", "SubSource"}, "", "", 0},
        {{"TestShowRewardUI"}, "", "RewardUI", 0},
        {{"CheckAllLevelDrop"}, "test data: level drops checked", "", 0},
        {{"AddSourceBySelf"}, "", "HintUI", 0},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto data = dir.path() / "data";
        std::string script;
        int frame = 30;
        for (const std::string& tap : c.taps) {
            script += std::to_string(frame) + " tap-object /UIRoot/MiddleCanvas/TestData/" + tap + "\n";
            frame += 20;
        }
        script += std::to_string(frame + 30) + " quit\n";
        std::ofstream(dir.path() / "input.txt") << script;
        const auto run = test::RunApp({"--headless", "--scene", "test-data", "--data-dir", data.string(), "--input",
                                       (dir.path() / "input.txt").string(), "--report", (dir.path() / "report.json").string()},
                                      dir.path());
        const std::string what = c.taps.front() + " (" + std::to_string(c.taps.size()) + " taps)";
        ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.err;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << what << "\n" << run.err;
        if (!c.logLine.empty()) EXPECT_NE(run.err.find(c.logLine), std::string::npos) << what << "\n" << run.err;
        const auto report = nlohmann::json::parse(test::Slurp(dir.path() / "report.json"));
        if (!c.screen.empty()) {
            bool shown = false;
            for (const auto& s : report["screensShown"]) shown |= s == c.screen;
            EXPECT_TRUE(shown) << what << ": " << report["screensShown"];
        }
        const auto source = Saved(data / "GameDB" / "PlayerDataSource.dat");
        int material1 = 0;
        for (const auto& [key, value] : source["SourceNumData"].items())
            if (key == "1") material1 = value.get<int>();
        if (source["SourceNumData"].is_array())
            for (const auto& entry : source["SourceNumData"])
                if (entry["Key"] == 1) material1 = entry["Value"].get<int>();
        EXPECT_EQ(material1, c.material1) << what << ": " << source.dump();
    }
}

}  // namespace
