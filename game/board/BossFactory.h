#pragma once
// Makes bosses and slot decorators from the script names of the monster table and the layouts.
// The boss kinds register themselves with the enemies; the one decorator kind registers here.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace GameLogic {

class Boss;
class LevelControl;
class SlotDecorator;

class BossFactory {
public:
    using BossMaker = std::function<std::unique_ptr<Boss>()>;
    using DecoratorMaker = std::function<std::unique_ptr<SlotDecorator>()>;

    BossFactory() = delete;

    // Start-up: registers the decorator kinds (boss kinds register with RegisterBoss).
    static void Initialize();
    static void RegisterBoss(const std::string& scriptName, BossMaker make);
    static void RegisterDecorator(const std::string& scriptName, DecoratorMaker make);
    static bool IsBossRegistered(const std::string& scriptName);
    static bool IsDecoratorRegistered(const std::string& scriptName);

    // A boss object of the row's class; none with "怪物ID错误：" (no row) or "脚本名错误：" (no class).
    static std::unique_ptr<Boss> CreateBoss(uint32_t bossId);
    // The above, then its object instanced from the row's template under parent (Temp), Init and
    // BuildAI; kept by the controller's board. None (logged, nothing made) when any step fails.
    static Boss* CreateBoss(uint32_t bossId, engine::GameObject* parent, LevelControl* lvCtrl);
    static std::unique_ptr<SlotDecorator> CreateDecorator(const std::string& scriptName);
};

}  // namespace GameLogic
