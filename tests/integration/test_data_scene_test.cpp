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
    // Buttons of /UIRoot/MiddleCanvas/TestData (its fields too) tapped, "text X" typed, or "wait"
    // (nothing), 20 frames apart.
    std::vector<std::string> steps;
    std::string logLine;  // expected in the log ("" for none)
    std::string screen;   // expected among the screens shown ("" for none)
    int material1;        // material 1 in the saved records
    int material2 = 0;    // material 2 in the saved records
    bool chest999 = false;  // the saved chest queue holds chest 999
};

int SavedCount(const nlohmann::json& map, int key) {
    int n = 0;
    for (const auto& [k, value] : map.items())
        if (k == std::to_string(key)) n = value.get<int>();
    if (map.is_array())
        for (const auto& entry : map)
            if (entry["Key"] == key) n = entry["Value"].get<int>();
    return n;
}

TEST(TestDataSceneTest, ButtonsChangeTheRecordsAndOpenTheirScreens) {
    const Case cases[] = {
        {{"AddSource", "TestSettlement"}, "", "SettlementUI", 10},
        {{"AddSource", "SubSource"}, "", "", 0},
        {{"TestShowRewardUI"}, "", "RewardUI", 0},
        {{"CheckAllLevelDrop"}, "test data: level drops checked", "", 0},
        {{"AddSourceBySelf"}, "", "HintUI", 0},
        {{"AddChest"}, "", "", 0, 0, true},
        // Typed into the two fields: id 2, number 7; the typed pair added twice (a button takes no
        // second tap within its half-second cooldown: a wait between).
        {{"InputID", "text 2", "InputNum", "text 7", "AddSourceBySelf"}, "", "HintUI", 0, 7},
        {{"InputID", "text 1", "InputNum", "text 3", "AddSourceBySelf", "wait", "AddSourceBySelf"},
         "",
         "HintUI",
         6},
        // Not a number counts as 0: nothing is added.
        {{"InputID", "text 2", "InputNum", "text 7个", "AddSourceBySelf"}, "", "HintUI", 0, 0},
        {{"InputID", "text x", "InputNum", "text 7", "AddSourceBySelf"}, "", "HintUI", 0, 0},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        const auto data = dir.path() / "data";
        std::string script;
        int frame = 30;
        for (const std::string& step : c.steps) {
            if (step.rfind("text ", 0) == 0)
                script += std::to_string(frame) + " " + step + "\n";
            else if (step != "wait")
                script += std::to_string(frame) + " tap-object /UIRoot/MiddleCanvas/TestData/" + step + "\n";
            frame += 20;
        }
        script += std::to_string(frame + 30) + " quit\n";
        std::ofstream(dir.path() / "input.txt") << script;
        const auto run = test::RunApp({"--headless", "--scene", "test-data", "--data-dir", data.string(), "--input",
                                       (dir.path() / "input.txt").string(), "--report", (dir.path() / "report.json").string()},
                                      dir.path());
        std::string what;
        for (const std::string& step : c.steps) what += step + "; ";
        ASSERT_EQ(run.exitCode, 0) << what << "\n" << run.err;
        EXPECT_EQ(run.err.find("[error]"), std::string::npos) << what << "\n" << run.err;
        if (!c.logLine.empty()) EXPECT_NE(run.err.find(c.logLine), std::string::npos) << what << "\n" << run.err;
        const auto report = nlohmann::json::parse(test::Slurp(dir.path() / "report.json"));
        if (!c.screen.empty()) {
            bool shown = false;
            for (const auto& s : report["screensShown"]) shown |= s == c.screen;
            EXPECT_TRUE(shown) << what << ": " << report["screensShown"];
        }
        EXPECT_EQ(run.err.find("with no text field focused"), std::string::npos) << what << "\n" << run.err;
        const auto source = Saved(data / "GameDB" / "PlayerDataSource.dat");
        EXPECT_EQ(SavedCount(source["SourceNumData"], 1), c.material1) << what << ": " << source.dump();
        EXPECT_EQ(SavedCount(source["SourceNumData"], 2), c.material2) << what << ": " << source.dump();
        const auto chests = Saved(data / "GameDB" / "PlayerDataChest.dat");
        bool chest999 = false;
        for (const auto& entry : chests["ChestOpenTimeList"]) chest999 |= entry.value("chestID", 0u) == 999u;
        EXPECT_EQ(chest999, c.chest999) << what << ": " << chests.dump();
    }
}

}  // namespace
