/*
 * SetUp points process-wide services at objects the fixture owns, and TearDown detaches them
 * before those objects die. A test adjusts tables, clock and level hooks, then calls Start, which
 * loads the tables and brings up the managers on top of them. Two kinds of time are driven
 * separately: SetLocal and AdvanceWall move only the wall clock, TickGame only game time and the
 * scheduler, so a timer whose callback reads the date needs both. Results are read from the
 * managers, the recorded events and the counters that Count hangs on the bus.
 */
#pragma once
// A small world for the progression tests: a save directory of its own, a settings store, a
// manual wall clock in a fixed zone (+08:00, no summer time), configuration tables from memory, a
// scene with "Main", a clean bus and scheduler, and recorders for the analytics events and the
// hero's skins.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Config/ConfigManger.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Clock.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "engine/system/Settings.h"
#include "framework/storage/AesKey.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/Scheduler.h"
#include "progress/PlayerData.h"
#include "progress/PlayerManager.h"
#include "progress/ProgressLinks.h"
#include "progress/RedPointManager.h"
#include "progress/TaskManager.h"
#include "support/TempDir.h"

namespace progress_test {

// Tables served from memory: "Config/<name>" -> {"m_Datas": rows}.
struct Tables {
    std::map<std::string, nlohmann::json> rows;
    // Replaces a table of the same name as a whole. A change counts only if it comes before
    // LoadTables or Start, because Source copies the rows.
    Tables& Set(const std::string& name, nlohmann::json list) {
        rows[name] = std::move(list);
        return *this;
    }
    Config::TextSource Source() const {
        // The source shares ownership of this serialised copy, so it stays valid after the Tables
        // object changes or goes away.
        auto texts = std::make_shared<std::map<std::string, std::string>>();
        for (const auto& [name, list] : rows) (*texts)["Config/" + name] = nlohmann::json{{"m_Datas", list}}.dump();
        return [texts](const std::string& name) -> std::optional<std::string> {
            auto it = texts->find(name);
            if (it == texts->end()) return std::nullopt;
            return it->second;
        };
    }
};

// Weapons: 101 self-refilling sword (free to forge), 102 locked sword (until level 12), 103
// shield, 104 and 105 swords, 301 bow, 401 armour (not a smithy weapon).
inline nlohmann::json EquipRows() {
    // Repairs use one piece of the forging material, and a costId of 0 also makes the repair
    // number 0. Weapon 102 costs 20 of material 2 to make and 1 to repair.
    auto w = [](uint32_t id, int type, const char* skin, int durability, int autoRecover, int unlock, uint32_t costId, int costNum) {
        return nlohmann::json{{"ID", id},           {"Name", "w" + std::to_string(id)}, {"Type", type},
                              {"HeroSkin", skin},   {"Durability", durability},         {"AutoRecover", autoRecover},
                              {"UnlockLevelFinish", unlock}, {"CreateID_1", costId},    {"CreateNum_1", costNum},
                              {"RepairID_1", costId}, {"RepairNum_1", costId ? 1 : 0}};
    };
    return nlohmann::json::array({w(101, 1, "skin_taomujian", 3, 1, 0, 0, 0), w(102, 1, "skin_baojian", 3, 0, 12, 2, 20),
                                  w(103, 2, "0", 5, 0, 0, 3, 15), w(104, 1, "skin_qingtongjian", 4, 0, 0, 2, 30),
                                  w(105, 1, "skin_xuanbingjian", 4, 1, 0, 5, 30), w(301, 3, "0", 4, 0, 0, 3, 20),
                                  w(401, 4, "0", 1, 0, 0, 0, 0)});
}

// OpenTime is in minutes; the queue tests compute their expected times from these lengths.
inline nlohmann::json ChestRows() {
    return nlohmann::json::array({{{"ID", 1}, {"Name", "木宝箱"}, {"Icon", "chest1"}, {"OpenTime", 30}},
                                  {{"ID", 2}, {"Name", "铁宝箱"}, {"OpenTime", 60}},
                                  {{"ID", 5}, {"Name", "快宝箱"}, {"OpenTime", 10}},
                                  {{"ID", 999}, {"Name", "新手宝箱"}, {"OpenTime", 10}}});
}

inline nlohmann::json SourceRows() {
    nlohmann::json rows = nlohmann::json::array();
    const char* names[] = {"钻石", "石头", "木头", "兽肉", "冰块"};
    for (int i = 0; i < 5; ++i) rows.push_back({{"ID", i + 1}, {"Name", names[i]}, {"Icon", "icon_s" + std::to_string(i + 1)}});
    return rows;
}

// The kind is the hundreds of the ID: 201 and 202 are both kind 2, 301 is kind 3.
inline nlohmann::json MonsterRows() {
    return nlohmann::json::array({{{"ID", 201}, {"Name", "哥布林战士"}, {"Icon", "icon_m2"}},
                                  {{"ID", 202}, {"Name", "精英战士"}, {"Icon", "icon_m2b"}},
                                  {{"ID", 301}, {"Name", "蛇"}, {"Icon", "icon_m3"}}});
}

// For the counted types v1 is the amount to reach; for type 6 it is the level to pass. v2 names
// the material or monster kind where the type needs one, and v3 the weapon for type 5.
inline nlohmann::json Task(uint32_t id, int type, int v1, uint32_t v2 = 0, uint32_t v3 = 0, const char* source = "0",
                           const char* chest = "0", uint32_t desId = 0) {
    return {{"ID", id}, {"Name", "t" + std::to_string(id)}, {"Type", type}, {"DesId", desId}, {"DesValue1", v1},
            {"DesValue2", v2}, {"DesValue3", v3}, {"Source", source}, {"Chest", chest}};
}

// One analytics event as the progression sent it.
struct Event {
    std::string name;
    uint32_t id;
    int value;
    bool operator==(const Event&) const = default;
};
inline void PrintTo(const Event& e, std::ostream* os) { *os << e.name << "(" << e.id << ", " << e.value << ")"; }

class ProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before setenv, which may invalidate the pointer from getenv. If TZ
        // is unset, oldTz_ stays empty and TearDown removes the variable again.
        if (const char* tz = std::getenv("TZ")) oldTz_ = tz;
        // POSIX writes the offset with its sign turned round: CST-8 is eight hours ahead of UTC.
        // SetLocal relies on the same 8 hours.
        setenv("TZ", "CST-8", 1);
        tzset();
        savedPath_ = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(dir_.path());
        AesKey::Reset();
        engine::Settings::Use(&store_);
        engine::Time::Reset();
        MessageCenter::Clear();
        Scheduler::Instance().Clear();
        ProgressLinks::Reset();
        ProgressLinks::SetAnalyticsSink([this](std::string_view e, uint32_t id, int v) { events.push_back({std::string(e), id, v}); });
        // The queries read the fields at each call, so a test may change passed or currentLevel
        // after Start. In passed only the key counts: an entry set to false still means passed.
        ProgressLinks::SetLevelPassQuery([this](int id) { return passed.count(id) != 0; });
        ProgressLinks::SetCurrentLevelQuery([this] { return currentLevel; });
        // A hero whose skeletal-clip player sits on a child and knows the sword skins.
        PlayerManager::SetInstancer([this](const std::string& path, engine::GameObject* parent) {
            ++instanced;
            engine::GameObject* hero = scene_.CreateObject(path, parent);
            scene_.CreateObject("skeleton", hero)->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(HeroSkeleton());
            return hero;
        });
        SetLocal(2024, 5, 1, 12, 0, 0);
        tables.Set("EquipData", EquipRows()).Set("ChestData", ChestRows()).Set("SourceData", SourceRows());
        tables.Set("MonsterData", MonsterRows()).Set("TaskDailyData", nlohmann::json::array());
        main_ = scene_.CreateObject("Main");
    }

    void TearDown() override {
        // Timers and listeners go first: they may still point into this fixture, for example at
        // the counters made by Count, and the members are destroyed only after this body.
        Scheduler::Instance().Clear();
        MessageCenter::Clear();
        ProgressLinks::Reset();
        PlayerManager::SetInstancer(nullptr);
        Config::ConfigManger::Instance().Clear();
        engine::Settings::Use(nullptr);
        engine::Paths::SetPersistentDataPath(savedPath_);
        if (oldTz_) {
            setenv("TZ", oldTz_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

    // The wall clock at a local time (+08:00) plus a fraction of a second.
    void SetLocal(int y, int mo, int d, int h, int mi, int s, double fraction = 0.0) {
        using namespace std::chrono;
        const sys_days date = year{y} / month{static_cast<unsigned>(mo)} / std::chrono::day{static_cast<unsigned>(d)};
        // Local hours minus 8 give UTC, and a negative result rolls back a day: 00:30 on 2 May
        // becomes 16:30 on 1 May. The fraction is cut to whole clock ticks.
        const auto utc = date + hours{h - 8} + minutes{mi} + seconds{s} + duration_cast<system_clock::duration>(duration<double>(fraction));
        clock_.SetWall(time_point_cast<system_clock::duration>(utc));
    }
    void AdvanceWall(double seconds) {
        clock_.SetWall(clock_.WallNow() + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds)));
    }
    // Game time moves on and the global scheduler ticks once.
    void TickGame(double seconds) {
        // The new game time comes first so that timers are judged against it. However long the
        // step, there is one update.
        engine::Time::BeginFrame(seconds);
        Scheduler::Instance().Update();
    }

    void LoadTables() {
        engine::LogCapture quiet;
        Config::ConfigManger::Instance().Initialize(tables.Source());
    }

    // The managers as start-up makes them: tables, player data, tasks, player manager, red dots.
    PlayerData& Start() {
        // Tables come first because the daily list is built from them during start-up.
        LoadTables();
        PlayerData* pd = PlayerData::Instance();
        pd->Initialize();
        TaskManager::Instance()->Initialize();
        PlayerManager::Instance().Initialize();
        RedPointManager::Instance()->Initialize();
        return *pd;
    }

    // Counts the sends of one message key.
    template <class... A>
    int* Count(const Extend::Event::MessageKey<A...>& key) {
        // Each counter has its own heap block, so the returned pointer stays valid when the vector
        // grows. Messages sent before this call are not counted.
        counters_.push_back(std::make_unique<int>(0));
        int* n = counters_.back().get();
        MessageCenter::AddListener(key, Extend::Event::Callback<A...>([n](A...) { ++*n; }));
        return n;
    }

    std::vector<Event> events;
    std::map<int, bool> passed;
    int currentLevel = 7;
    // The skin the hero's skeletal-clip player shows.
    static std::string SkinOf(const engine::GameObject* hero) {
        // A missing hero or player gives a marker text that none of the skins uses, so a
        // comparison fails instead of dereferencing null.
        auto* player = hero ? hero->GetComponentInChildren<engine::SkeletalAnimation>(true) : nullptr;
        return player ? player->Skin() : "<no player>";
    }
    static std::shared_ptr<const engine::SkeletonData> HeroSkeleton() {
        nlohmann::json skins = nlohmann::json::object();
        for (const char* s : {"skin_normal", "skin_taomujian", "skin_baojian", "skin_qingtongjian", "skin_xuanbingjian"})
            skins[s] = {{"sword", {{"sword", std::string(s) + "_sprite"}}}};
        std::string error;
        auto data = engine::SkeletonData::FromJson(
            "hero", {{"parts", {{{"name", "sword"}, {"attachment", "sword"}}}}, {"skins", skins}, {"animations", nlohmann::json::object()}},
            &error);
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value. On bad data the error text is reported and the null result is passed
        // on.
        EXPECT_TRUE(data) << error;
        return data;
    }
    int instanced = 0;
    Tables tables;

    // Declaration order matters: store_ is built from dir_.path() and scoped_ from clock_, and
    // destruction in reverse order ends the scoped clock before the clock itself.
    test::TempDir dir_;
    engine::SettingsStore store_{dir_.path() / "settings.json"};
    engine::ManualClock clock_;
    engine::ScopedClock scoped_{clock_};
    engine::Scene scene_;
    engine::GameObject* main_ = nullptr;
    std::vector<std::unique_ptr<int>> counters_;
    std::optional<std::string> oldTz_;
    std::filesystem::path savedPath_;
};


}  // namespace progress_test
