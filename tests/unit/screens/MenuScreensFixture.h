#pragma once
// The game's scene headless (as ScreensFixture) for the chest pavilion and the inn, with a save
// directory of its own, a manual wall clock that only moves when a test says so, the engine's
// random numbers seeded, and the guide calls recorded.
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/system/Clock.h"
#include "progress/PlayerData.h"
#include "unit/screens/ScreensFixture.h"
#include "tutorial/GuideLineManager.h"

namespace test {

class MenuScreensFixture : public ScreensFixture {
protected:
    void SetUp() override {
        clock.SetWall(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 55));
        engine::Clock::Set(&clock);
        savedPath_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(saves.path());
        engine::Random::InitState(7);
        GuideLineManager::SetRecorder([this](const GuideLineCall& c) { guideCalls.push_back(c.ToString()); });
        ScreensFixture::SetUp();
        guideCalls.clear();  // the menu state's own check on entering is not the screens'
    }
    void TearDown() override {
        ScreensFixture::TearDown();
        GuideLineManager::SetRecorder(nullptr);
        engine::Paths::SetPersistentDataPath(savedPath_);
        engine::Clock::Set(nullptr);
    }
    void Wall(double seconds) {
        clock.SetWall(clock.WallNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds)));
    }
    PlayerData& Player() { return *PlayerData::Instance(); }
    // Steps frames with game time running `scale` times faster (one timer tick a frame at most).
    void FastFrames(int n, float scale) {
        engine::Time::SetTimeScale(scale);
        Frames(n);
        engine::Time::SetTimeScale(1.0f);
    }

    engine::ManualClock clock;
    TempDir saves;
    std::vector<std::string> guideCalls;

private:
    std::filesystem::path savedPath_;
};

}  // namespace test
