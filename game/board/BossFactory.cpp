/*
 * Keeps two tables from script name to maker function, one for bosses and one for slot decorators,
 * and builds objects from them. Registration has to come before creation, since a name without a
 * maker logs an error and yields null. The short boss call only builds the object of the row's
 * class; the longer one starts with it, takes an object from the level pool, hands the boss to the
 * board and then starts it up.
 */
#include "board/BossFactory.h"

#include "Config/ConfigManger.h"
#include "Config/MonsterData.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelPool.h"
#include "board/SD_PlayerAtkChange.h"
#include "board/SlotDecorator.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "units/Boss.h"
#include "units/DoorBossKinds.h"

namespace GameLogic {

namespace {
// The table sits inside the function, so it is built on first use and is ready even for a
// registration made during static initialisation.
std::map<std::string, BossFactory::BossMaker>& Bosses() {
    static std::map<std::string, BossFactory::BossMaker> table;
    return table;
}
std::map<std::string, BossFactory::DecoratorMaker>& Decorators() {
    static std::map<std::string, BossFactory::DecoratorMaker> table;
    return table;
}
}  // namespace

void BossFactory::Initialize() {
    RegisterDecorator("SD_PlayerAtkChange", [] { return std::make_unique<SD_PlayerAtkChange>(); });
    RegisterDoorBosses();
}

// Registering a name again replaces its earlier maker.
void BossFactory::RegisterBoss(const std::string& scriptName, BossMaker make) { Bosses()[scriptName] = std::move(make); }
void BossFactory::RegisterDecorator(const std::string& scriptName, DecoratorMaker make) { Decorators()[scriptName] = std::move(make); }
bool BossFactory::IsBossRegistered(const std::string& scriptName) { return Bosses().count(scriptName) != 0; }
bool BossFactory::IsDecoratorRegistered(const std::string& scriptName) { return Decorators().count(scriptName) != 0; }

std::unique_ptr<Boss> BossFactory::CreateBoss(uint32_t bossId) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::MonsterData>(bossId);
    if (!row) {
        MDebug::LogError("怪物ID错误：" + std::to_string(bossId));
        return nullptr;
    }
    auto it = Bosses().find(row->ScriptName);
    // An empty maker counts as unknown, because calling an empty std::function throws.
    if (it == Bosses().end() || !it->second) {
        MDebug::LogError("脚本名错误：" + row->ScriptName);
        return nullptr;
    }
    return it->second();
}

Boss* BossFactory::CreateBoss(uint32_t bossId, engine::GameObject* parent, LevelControl* lvCtrl) {
    std::unique_ptr<Boss> boss = CreateBoss(bossId);
    // Checked before the pool is asked, so a failure here takes no pooled object; the boss just
    // made is freed by its unique_ptr.
    if (!boss || !lvCtrl || !lvCtrl->LevelBoard) return nullptr;
    const auto* row = Config::ConfigManger::Instance().GetData<Config::MonsterData>(bossId);
    engine::GameObject* obj = LevelPool::Instance(ABSourcePath::GetMonsterPath(row->PrefabName), parent, EAllocType::Temp);
    if (!obj) {
        MDebug::LogError("CreateBoss: template \"" + row->PrefabName + "\" of monster " + std::to_string(bossId) + " could not be instanced");
        return nullptr;
    }
    // From here the board owns the boss and raw only points to it.
    Boss* raw = lvCtrl->LevelBoard->Adopt(std::move(boss));
    raw->Init(obj, lvCtrl, row);
    raw->BuildAI();
    return raw;
}

std::unique_ptr<SlotDecorator> BossFactory::CreateDecorator(const std::string& scriptName) {
    auto it = Decorators().find(scriptName);
    if (it == Decorators().end() || !it->second) {
        MDebug::LogError("脚本名错误：" + scriptName);
        return nullptr;
    }
    return it->second();
}

}  // namespace GameLogic
