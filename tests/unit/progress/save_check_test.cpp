// --check-saves' reader (game/autoplay/SaveCheck): saves just written read back equal to the live
// state; a change the game did not write (a skipped save) is one line naming the level and member.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "autoplay/SaveCheck.h"
#include "framework/storage/FileUtils.h"

using namespace progress_test;

namespace {

class SaveCheck : public ProgressTest {
protected:
    std::vector<std::string> Check(int level) { return Autoplay::CheckSaves(level, *PlayerData::Instance(), engine::Settings::Store()); }
    void SaveAll() {
        ASSERT_TRUE(PlayerData::Instance()->SaveData());
        ASSERT_TRUE(engine::Settings::Save());
    }
};

}  // namespace

TEST_F(SaveCheck, WrittenSavesReadBackAsTheLiveStateAndASkippedWriteNamesItsMember) {
    LoadTables();
    PlayerData& pd = *PlayerData::Instance();
    pd.LoadData();
    engine::Settings::SetInt("Normal_CurLevelID", 4);
    SaveAll();
    EXPECT_TRUE(Check(3).empty()) << ::testing::PrintToString(Check(3));

    // Changes the game holds but did not write: one line each, naming level and member.
    pd.baseData.CurMainLineGuideID = 5;
    engine::Settings::SetInt("Normal_CurLevelID", 5);
    engine::Settings::SetInt("Normal_GoalCompleteSign_4", 1);
    const std::vector<std::string> lines = Check(4);
    EXPECT_EQ(lines, (std::vector<std::string>{"check-saves: level 4: PlayerDataBase.CurMainLineGuideID differs from the game's state",
                                               "check-saves: level 4: settings.json.Normal_CurLevelID differs from the game's state",
                                               "check-saves: level 4: settings.json.Normal_GoalCompleteSign_4 is not in the file"}));
    SaveAll();
    EXPECT_TRUE(Check(4).empty());
}

TEST_F(SaveCheck, AMissingOrUnreadableFileIsALine) {
    LoadTables();
    PlayerData& pd = *PlayerData::Instance();
    pd.LoadData();
    SaveAll();
    std::filesystem::remove(FileUtils::SaveFilePath(PlayerData::EquipName));
    std::ofstream(engine::Settings::Store().File()) << "{ not json";
    const std::vector<std::string> lines = Check(7);
    ASSERT_EQ(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "check-saves: level 7: PlayerDataEquip does not read back");
    EXPECT_EQ(lines[1].rfind("check-saves: level 7: settings.json does not read back", 0), 0u) << lines[1];
}
