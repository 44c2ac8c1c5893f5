#pragma once
// A small board for the elites: the board fixture's scene and controller, range shapes of the
// tests' own, a hero that counts its hits, elites made from hand-written monster rows on skeletal
// objects whose clips the tests drive by hand (FireEvent, CompleteCurrent), and a scene-object
// seam that makes the spit's template with its component.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

#include "Config/BlockData.h"
#include "Config/MonsterData.h"
#include "Config/ScriptableConfigManager.h"
#include "engine/core/Time.h"
#include "framework/messaging/Scheduler.h"
#include "unit/board/BoardFixture.h"
#include "units/BlockUnit.h"
#include "units/EnemyRecords.h"
#include "units/PlayerUnit.h"
#include "units/elite/SnakeSpit.h"

namespace elitetest {

// A hero whose hits are counted (and that never dies).
class TestHero final : public GameLogic::PlayerUnit {
public:
    int hits = 0;
    bool BeAttack(GameLogic::StuffingBase*, int) override {
        ++hits;
        return false;
    }
};

// The board fixture's objects, plus the spit's template with its component and children. Spits
// are pooled as the game pools them: a released one is kept hidden and handed out again.
class EliteObjects final : public GameLogic::ISceneObjects {
public:
    int spitsMade = 0;
    engine::GameObject* Instance(const std::string& path, engine::GameObject* parent, EAllocType) override {
        engine::Scene* scene = engine::Scene::Current();
        if (path.find("SnakeSpit") != std::string::npos && !freeSpits_.empty()) {
            engine::GameObject* again = freeSpits_.back().Get();
            freeSpits_.pop_back();
            if (again) {
                again->GetTransform()->SetParent(parent ? parent->GetTransform() : nullptr, false);
                again->SetActive(true);
                return again;
            }
        }
        engine::GameObject* obj = scene->CreateObject(path, parent);
        if (path.find("SnakeSpit") != std::string::npos) {
            ++spitsMade;
            auto* spit = obj->AddComponent<GameLogic::SnakeSpit>();
            spit->_bulletObj = scene->CreateObject("bullet", obj);
            spit->_hitObj = scene->CreateObject("hit", obj);
        }
        return obj;
    }
    void Release(engine::GameObject* obj, bool, int) override {
        if (obj && obj->GetComponent<GameLogic::SnakeSpit>()) {
            obj->SetActive(false);
            freeSpits_.emplace_back(obj);
            return;
        }
        if (obj && obj->GetScene()) obj->GetScene()->Destroy(obj);
    }

private:
    std::vector<engine::Ref<engine::GameObject>> freeSpits_;
    std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string&, EAllocType) override { return nullptr; }
};

// The clips the elites play.
inline std::vector<anim_test::Clip> EliteClips() {
    std::vector<anim_test::Clip> clips = {
        {"idle", 0.5f, {}}, {"idle_2", 0.5f, {}}, {"chosen", 0.5f, {}}, {"angry", 0.5f, {}},
        {"injured", 0.4f, {}}, {"attack", 0.6f, {{0.3f, "attack"}}}, {"attack_3", 0.3f, {}},
    };
    for (const char* x : {"N", "L", "R", "U", "D"}) {
        clips.push_back({std::string("attack_1_") + x, 0.4f, {}});
        clips.push_back({std::string("attack_2_") + x, 0.3f, {}});
    }
    return clips;
}

class EliteTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        engine::Time::Reset();
        Scheduler::Instance().Clear();
        GameLogic::EnemyRecords::Run().Clear();
        auto objects = std::make_unique<EliteObjects>();
        objects_ = objects.get();
        GameLogic::LevelPool::SetObjects(std::move(objects));
        const auto shape = [](std::vector<std::pair<int, int>> cells) {
            nlohmann::json out = nlohmann::json::array();
            for (auto [x, y] : cells) out.push_back({{"x", x}, {"y", y}});
            return out;
        };
        nlohmann::json doc = {{"NodeRanges",
                               {{{"Name", "plus1"}, {"Range", shape({{1, 0}, {-1, 0}, {0, -1}, {0, 1}})}},
                                {{"Name", "square1"}, {"Range", shape({{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}})}}}}};
        ScriptableConfigManager::Instance().Initialize([doc](const std::string& path) -> std::optional<nlohmann::json> {
            if (path != ScriptableConfigManager::RangeDataPath) return std::nullopt;
            return doc;
        });
    }
    void TearDown() override {
        BoardTest::TearDown();
        Scheduler::Instance().Clear();
        GameLogic::EnemyRecords::Run().Clear();
    }

    // A new board for the next row of a table (the last one is torn down by the test's end).
    void Fresh() {
        TearDown();
        SetUp();
    }

    static Config::MonsterData Row(uint32_t id, const std::string& script, const std::string& params, int hp = 3) {
        Config::MonsterData row;
        row.ID = id;
        row.ScriptName = script;
        row.Hp = hp;
        row.PrefabName = script;
        row.AttackRangeName = "plus1";
        row.MoveRangeName = "plus1";
        row.CustomParams = params;
        return row;
    }

    TestHero* PutHero(int x, int y) {
        TestHero* h = board->Adopt(std::make_unique<TestHero>());
        h->Init(scene.CreateObject("hero"), ctrl.get());
        At(x, y)->Push(h);
        h->SetPosition(At(x, y)->Position);
        ctrl->Player = h;
        return h;
    }

    // The elite keeps its row: the fixture keeps a copy for the test's whole run.
    template <class T>
    T* PutElite(const Config::MonsterData& given, int x, int y) {
        const Config::MonsterData& row = rows_.emplace_back(given);
        engine::GameObject* obj = scene.CreateObject(row.ScriptName);
        scene.CreateObject("body", obj);
        obj->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton(EliteClips(), row.ScriptName));
        T* elite = board->Adopt(std::make_unique<T>());
        elite->Init(obj, ctrl.get(), &row);
        elite->BuildAI();
        At(x, y)->Push(elite);
        elite->SetPosition(At(x, y)->Position);
        return elite;
    }

    GameLogic::BlockUnit* PutBlock(int x, int y, int hp = 3) {
        blockRow.ID = 3;
        blockRow.Hp = hp;
        auto* b = board->Adopt(std::make_unique<GameLogic::BlockUnit>());
        b->Init(scene.CreateObject("block"), ctrl.get(), &blockRow);
        At(x, y)->Push(b);
        return b;
    }

    static engine::AnimationState& State(GameLogic::StuffingBase* piece) {
        return piece->Gobj->GetComponentInChildren<engine::SkeletalAnimation>(true)->State();
    }
    static std::string Playing(GameLogic::StuffingBase* piece) {
        engine::TrackEntry* e = State(piece).GetCurrent(0);
        return e ? e->AnimationName() : "";
    }
    // One frame: the scene (tweens, clips), the global timers, then the acting piece's Update as
    // the round machine calls it.
    void Tick(GameLogic::StuffingBase* acting = nullptr, float dt = 1.0f / 60) {
        scene.Tick(dt);
        Scheduler::Instance().Update();
        if (acting && !acting->IsReleased && !acting->IsRoundComplete) acting->Update();
    }
    // Ticks until the acting piece's turn ends (at most `frames`); true when it ended.
    bool RunTurn(GameLogic::StuffingBase* acting, int frames = 600) {
        for (int i = 0; i < frames && !acting->IsRoundComplete; ++i) Tick(acting);
        return acting->IsRoundComplete;
    }

    EliteObjects* objects_ = nullptr;
    std::deque<Config::MonsterData> rows_;
    Config::BlockData blockRow;
};

}  // namespace elitetest
