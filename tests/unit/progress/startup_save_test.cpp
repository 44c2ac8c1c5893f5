// The player data in the running game: start-up wires the managers, and the back key, pausing and
// quitting save it (resuming does not).
#include <filesystem>

#include "ProgressFixture.h"
#include "engine/core/Application.h"
#include "engine/platform/null/NullPlatform.h"
#include "framework/states/GameEntry.h"
#include "framework/states/GameState.h"
#include "support/GuideSave.h"

using namespace progress_test;

TEST_F(ProgressTest, TheRunSavesThePlayerDataOnTheBackKeyPauseAndQuit) {
    engine::Application::Reset();
    engine::NullPlatform platform({});
    engine::Scene scene;  // the game's own scene
    engine::LogCapture quiet;
    test::WriteGuideProgressSave(engine::Paths::PersistentDataPath());  // a returning player stays in the menu
    ASSERT_TRUE(GameEntry::Start(scene, platform, {}, nullptr));
    scene.Tick(1.0 / 60);
    ASSERT_EQ(GameState::CurStateName(), "MenuState");
    std::filesystem::remove_all(FileUtils::SavePath());  // only what the run writes counts below
    PlayerData* pd = PlayerData::Instance();
    ASSERT_NE(pd, nullptr);
    EXPECT_EQ(pd->GetGameObject()->GetParent(), scene.FindByName("Main"));
    EXPECT_NE(RedPointManager::Instance(), nullptr);

    const auto base = FileUtils::SaveFilePath("PlayerDataBase");
    EXPECT_FALSE(std::filesystem::exists(base));
    engine::Application::SetBackKeyDown(true);
    scene.Tick(1.0 / 60);
    engine::Application::SetBackKeyDown(false);
    EXPECT_TRUE(std::filesystem::exists(base)) << "the back key saves";

    std::filesystem::remove_all(FileUtils::SavePath());
    scene.BroadcastApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(base)) << "resuming does not save the player data";
    scene.BroadcastApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(base));
    std::filesystem::remove_all(FileUtils::SavePath());
    scene.BroadcastApplicationQuit();
    EXPECT_TRUE(std::filesystem::exists(base));
    GameEntry::Stop(scene);
}
