#pragma once
// A scene with the board tree, a level controller over it and goblin pools of four plain
// template objects; scene objects the board instances are plain objects named after their path,
// and handed-back ones are destroyed. The controller records the kills reported to it and passes
// the hero's death to a test's hook.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardScene.h"
#include "board/ISourceDrop.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/Slot.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/system/Log.h"
#include "framework/pools/GameObjPool.h"
#include "units/Goblin.h"
#include "unit/units/anim/AnimFixture.h"

namespace boardtest {

class FakeObjects final : public GameLogic::ISceneObjects {
public:
    std::vector<std::string> made;
    std::vector<std::string> refused;  // paths that cannot be instanced
    engine::GameObject* Instance(const std::string& path, engine::GameObject* parent, EAllocType) override {
        for (const auto& r : refused)
            if (path.find(r) != std::string::npos) return nullptr;
        made.push_back(path);
        return engine::Scene::Current()->CreateObject(path, parent);
    }
    void Release(engine::GameObject* obj, bool, int) override {
        if (obj && obj->GetScene()) obj->GetScene()->Destroy(obj);
    }
    std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string&, EAllocType) override { return nullptr; }
};

// Records what the pieces and the hero ask of the level's drops.
class RecordingDrop final : public GameLogic::ISourceDrop {
public:
    std::vector<uint32_t> drops;
    std::vector<NodeIndex> diamonds;  // cells the step diamond dropped from
    int escaped = 0, picked = 0, cancelled = 0;
    void DropSource(GameLogic::Slot*, uint32_t id, int num) override {
        for (int i = 0; i < num; ++i) drops.push_back(id);
    }
    void SourceEscape(GameLogic::DiamondUnit*) override { ++escaped; }
    void PickupSource(GameLogic::DiamondUnit*) override { ++picked; }
    void CancelDrops() override { ++cancelled; }
    void CheckDropStepDiamond(GameLogic::Slot* fromSlot) override { diamonds.push_back(fromSlot ? fromSlot->Index : NodeIndex::Invalid); }
};

class TestControl final : public GameLogic::LevelControl {
public:
    using LevelControl::LevelControl;
    std::vector<GameLogic::StuffingBase*> kills;
    using LevelControl::InitLevelData;
    bool InitLevelData() override { return false; }
    void InitFSM() override {}
    void OnEnemyKill(GameLogic::StuffingBase* unit) override { kills.push_back(unit); }
    std::function<void()> onPlayerDie;  // runs when the hero reports its death
    void OnPlayerDie() override {
        if (onPlayerDie) onPlayerDie();
    }
};

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto objects = std::make_unique<FakeObjects>();
        fake = objects.get();
        GameLogic::LevelPool::SetObjects(std::move(objects));
        engine::GameObject* camera = scene.CreateObject("Main Camera");
        camera->GetTransform()->SetLocalPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
        GameLogic::SetUpBoardCamera(*camera);
        root = GameLogic::BuildBoardRoot(scene);
        for (auto color : {EUnitColor::Color1, EUnitColor::Color2, EUnitColor::Color3, EUnitColor::Color4}) {
            // Goblin templates are skeletal pieces with the clips the wrappers play.
            engine::GameObject* t = scene.CreateObject(GameLogic::UnitColorName(color));
            scene.CreateObject("body", t);
            t->AddComponent<engine::SkeletalAnimation>()->SetSkeletonData(anim_test::MakeSkeleton(anim_test::PieceClips()));
            GameLogic::LevelPool::SetGoblinPool(color, Extend::Pool::GameObjPool::CreateFromTemplete(t, 20));
        }
        ctrl = std::make_unique<TestControl>(root);
        ctrl->Random = std::make_unique<GameRandom>(1);
        ctrl->AvailableColors = {EUnitColor::Color1, EUnitColor::Color2, EUnitColor::Color3, EUnitColor::Color4};
        board = ctrl->LevelBoard.get();
    }
    void TearDown() override {
        board->Clear();
        board->FlushRetired();
        ctrl.reset();
        GameLogic::LevelPool::Drop();
    }

    // For table tests that make one board per row.
    void SetUpForTest() { SetUp(); }
    void TearDownForTest() { TearDown(); }
    // Builds the layout's board (decorators, tiles, background, door) as the Start state does.
    void Build(const LevelData& layout);

    GameLogic::Slot* At(int x, int y) const { return board->GetSlot({x, y}); }
    GameLogic::Goblin* PutGoblin(int x, int y, EUnitColor color = EUnitColor::Color1) {
        GameLogic::Goblin* g = GameLogic::LevelPool::GetGoblin(color, nullptr, ctrl.get());
        At(x, y)->Push(g);
        g->SetPosition(At(x, y)->Position);
        return g;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(1.0 / 60);
    }

    engine::Scene scene;
    engine::GameObject* root = nullptr;
    FakeObjects* fake = nullptr;
    std::unique_ptr<TestControl> ctrl;
    GameLogic::LevelBoard* board = nullptr;
};

}  // namespace boardtest

#include "board/LvState_Start.h"

inline void boardtest::BoardTest::Build(const LevelData& layout) {
    ctrl->InitLevelData(std::make_unique<LevelData>(layout));
    GameLogic::LvState_Start start(ctrl.get(), &ctrl->FSM());
    start.BuildBoard();
}
