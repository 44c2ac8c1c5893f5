#pragma once
// The developer scene "test-data": the game runs, and a panel "/UIRoot/MiddleCanvas/TestData/"
// holds one button per operation, named after it, changing the player's records directly:
// materials, weapons, chests, the reward and settlement screens, a drop check over every level,
// the guide progress, and materials by the ids typed in "InputID" and "InputNum". Defaults:
// material 1 x 10, weapon 101, chest 999 (the guide's chest, a real row: it queues silently), guide
// GuideLineTask. GMConfig goes on "Main" with the scene.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "tutorial/GuideLineID.h"

namespace engine {
class InputField;
class Scene;
}  // namespace engine

class TestData : public engine::Component {
public:
    static constexpr const char* NAME = "test-data";

    uint32_t sourceid = 1;
    int sourcenum = 10;
    uint32_t weaponid = 101;
    uint32_t chestid = 999;
    GuideLineID GuideID = GuideLineID::GuideLineTask;
    engine::Ref<engine::InputField> InputID, InputNum;

    static void Build(engine::Scene& scene);
    std::string TypeName() const override { return "TestData"; }

    void AddSource();
    void SubSource();
    void AddWeapon();
    void AddChest();
    void TestShowRewardUI();
    void TestSettlement();
    void CheckAllLevelDrop();
    void ResetGuide();
    void AddSourceBySelf();

    // The records operations behind the buttons, shared with GMConfig: the material `id` x `num`;
    // the weapon `id` with its full durability, or a log line when no EquipData row has it; the
    // chest `id` queued, or a log line when no ChestData row has it.
    static void ObtainSource(uint32_t id, int num);
    static void CreateWeapon(uint32_t id);
    static void AddChestById(uint32_t id);

    // The scene's panel (nullptr when none).
    static TestData* Current();

protected:
    void OnDestroy() override;
    // The game's main menu opens on the same canvas; it is kept below the panel.
    void LateUpdate() override;
};
