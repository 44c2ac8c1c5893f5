/*
 * Supplies the board with goblins and effects, reusing scene objects where it can. Everything
 * lives in one shared State: a pool per goblin colour, a pool per effect name, and one kept object
 * per single-effect tag. The pools are built on the first GetGoblin or ShowEffect and go in Drop,
 * after which the next such call builds them again. Objects are created and released through a
 * replaceable ISceneObjects. What is taken out must come back through the matching return call,
 * with the same effect name, since the name decides where an object goes.
 */
#include "board/LevelPool.h"

#include "board/HitEffectSimulator.h"
#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/Slot.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "framework/messaging/Scheduler.h"
#include "framework/pools/ObjectPool.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"
#include "resources/ResourceManager.h"
#include "units/Goblin.h"

namespace GameLogic {

namespace {

// The default source of objects, handing each call to the resource library's managers; used unless
// SetObjects has installed another.
class LibraryObjects final : public ISceneObjects {
public:
    engine::GameObject* Instance(const std::string& path, engine::GameObject* parent, EAllocType allocType) override {
        return ABSystem::ObjectManager::Instance().Instantiate(path, parent, false, allocType);
    }
    void Release(engine::GameObject* obj, bool destroyCache, int maxCacheCount) override {
        ABSystem::ObjectManager::Instance().ReleaseObj(obj, destroyCache, maxCacheCount);
    }
    std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string& path, EAllocType allocType) override {
        return ABSystem::ResourceManager::Instance().LoadResource<engine::ObjectTemplate>(path, allocType);
    }
    uint32_t InstanceAsync(const std::string& path, engine::GameObject* parent, EAllocType allocType,
                           std::function<void(engine::GameObject*)> onLoaded, engine::LifetimeRef owner) override {
        return ABSystem::ObjectManager::Instance().InstantiateAsync(path, std::move(onLoaded), parent, false, allocType, owner);
    }
    void CancelLoad(uint32_t id) override { ABSystem::ObjectManager::Instance().CancleLoad(id); }
};

struct State {
    std::unique_ptr<ISceneObjects> objects;
    bool created = false;
    std::map<EUnitColor, std::unique_ptr<Extend::Pool::GameObjPool>> goblinObjPool;
    std::map<std::string, std::unique_ptr<Extend::Pool::GameObjPool>> effectPool;
    std::map<ESingleEffectTag, engine::Ref<engine::GameObject>> singleEffect;
    // Kept in step with `singleEffect`: both entries for a tag are written and erased together,
    // and RecycleEffect relies on these names to recognise a single effect.
    std::map<ESingleEffectTag, std::string> singleEffectNames;
};

State& S() {
    // Built on the first call, so code running during static initialisation can use it too.
    static State state;
    return state;
}

bool IsSingleEffectName(const std::string& name) {
    for (const auto& [tag, n] : S().singleEffectNames)
        if (n == name) return true;
    return false;
}

// Activation comes last so that a reused object does not appear for a moment at its former place.
// The position is local, thus relative to the object's parent if it has one.
void Place(engine::GameObject* obj, const std::string& name, engine::Vector3 position) {
    obj->SetName(name);
    obj->GetTransform()->SetLocalPosition(position);
    obj->SetActive(true);
}

}  // namespace

ISceneObjects& LevelPool::Objects() {
    if (!S().objects) S().objects = std::make_unique<LibraryObjects>();
    return *S().objects;
}

// Passing null brings back the library source at the next use. Pools that already exist are left
// as they are.
void LevelPool::SetObjects(std::unique_ptr<ISceneObjects> objects) { S().objects = std::move(objects); }

void LevelPool::EnsureCreated() {
    State& s = S();
    if (s.created) return;
    // Set before the loading, so a template that fails to load is not tried again on every spawn;
    // only Drop allows another attempt.
    s.created = true;
    for (EUnitColor color : {EUnitColor::Color1, EUnitColor::Color2, EUnitColor::Color3, EUnitColor::Color4}) {
        // A pool put in earlier through SetGoblinPool is kept.
        if (s.goblinObjPool.count(color)) continue;
        auto templete = Objects().LoadTemplate(ABSourcePath::GetMonsterPath(UnitColorName(color)), EAllocType::Persistent);
        // The colour is left without a pool, which GetGoblin later reports as an error.
        if (!templete) continue;
        if (auto pool = Extend::Pool::GameObjPool::CreateFromResourceObj(templete, kGoblinPoolSize)) s.goblinObjPool[color] = std::move(pool);
    }
    AddEffectToPool(kHitEffect, kHitPoolSize);
    AddEffectToPool("Eff_BaZha2", 1);
    AddEffectToPool("Eff_Anger", 3);
}

void LevelPool::SetGoblinPool(EUnitColor color, std::unique_ptr<Extend::Pool::GameObjPool> pool) {
    if (pool) S().goblinObjPool[color] = std::move(pool);
    else S().goblinObjPool.erase(color);
}

// A goblin is two reused parts, the pooled scene object and the Goblin that drives it. The colour
// and the board are checked before anything is spawned, so those failures take nothing out of a
// pool.
Goblin* LevelPool::GetGoblin(EUnitColor color, engine::GameObject* parent, LevelControl* lvCtrl) {
    EnsureCreated();
    auto it = S().goblinObjPool.find(color);
    if (it == S().goblinObjPool.end()) {
        MDebug::LogError(std::string("[GetGoblin]颜色错误 ") + UnitColorName(color));
        return nullptr;
    }
    if (!lvCtrl || !lvCtrl->LevelBoard) {
        MDebug::LogError("[GetGoblin] no level board to keep the goblin");
        return nullptr;
    }
    engine::GameObject* obj = it->second->Spawn(true);
    if (!obj) {
        MDebug::LogError(std::string("[GetGoblin]颜色错误 ") + UnitColorName(color));
        return nullptr;
    }
    obj->SetParent(parent, false);
    obj->SetActive(true);
    // The board becomes the owner and the caller gets a plain pointer, valid until the goblin is
    // handed to ReturnGoblin or the board lets it go.
    Goblin* raw = lvCtrl->LevelBoard->Adopt(Extend::Pool::ObjectPool::Spawn<Goblin>());
    raw->Init(color, obj, lvCtrl);
    return raw;
}

// Undoes GetGoblin in two steps: the scene object goes back to its colour's pool, then the Goblin
// is taken from the board and recycled. The pointer must not be used afterwards.
void LevelPool::ReturnGoblin(Goblin* goblin) {
    if (!goblin) return;
    engine::GameObject* obj = goblin->Gobj.Get();
    auto it = S().goblinObjPool.find(goblin->UnitColor);
    if (it == S().goblinObjPool.end()) {
        // With no pool for the colour the object has nowhere to return to, so it is destroyed.
        if (obj && obj->GetScene()) obj->GetScene()->Destroy(obj);
        MDebug::LogError(std::string("[ReturnGoblin]颜色错误 ") + UnitColorName(goblin->UnitColor));
    } else if (obj) {
        it->second->Recycle(obj);
    }
    LevelControl* ctrl = goblin->GetLevelControl();
    // Ownership has to leave the board before recycling, otherwise two owners would hold the same
    // goblin. Without a controller or board there is nothing to take over, and only the scene
    // object is dealt with.
    std::unique_ptr<Goblin> owned = ctrl && ctrl->LevelBoard ? ctrl->LevelBoard->DisownAs(goblin) : nullptr;
    if (owned) Extend::Pool::ObjectPool::Recycle(std::move(owned));
}

void LevelPool::AddEffectToPool(const std::string& name, int maxCount) {
    auto templete = Objects().LoadTemplate(ABSourcePath::GetLevelPrefabPath(name), EAllocType::Persistent);
    if (!templete) return;
    // A pool already held under this name is replaced, but only once the new one exists.
    if (auto pool = Extend::Pool::GameObjPool::CreateFromResourceObj(templete, maxCount)) S().effectPool[name] = std::move(pool);
}

void LevelPool::DeleteEffectPool(const std::string& name) {
    auto it = S().effectPool.find(name);
    if (it == S().effectPool.end()) return;
    it->second->CleanPool(true);
    S().effectPool.erase(it);
}

engine::GameObject* LevelPool::ShowEffect(const std::string& name, engine::Vector3 position) {
    if (name.empty()) return nullptr;  // a layout or row without that effect
    EnsureCreated();
    engine::GameObject* obj = nullptr;
    // A name without a pool still works: its object is instantiated on the spot, and RecycleEffect
    // releases it instead of pooling it.
    if (auto it = S().effectPool.find(name); it != S().effectPool.end()) obj = it->second->Spawn(true);
    else obj = Instance(ABSourcePath::GetLevelPrefabPath(name), nullptr, EAllocType::Temp);
    if (!obj) return nullptr;
    Place(obj, name, position);
    return obj;
}

void LevelPool::RecycleEffect(const std::string& name, engine::GameObject* obj) {
    if (!obj) return;
    // Single effects are tested first because they are only hidden: ShowSingleEff keeps the object
    // for its tag and shows it again.
    if (IsSingleEffectName(name)) {
        obj->SetActive(false);
    } else if (auto it = S().effectPool.find(name); it != S().effectPool.end()) {
        it->second->Recycle(obj);
    } else {
        ReleaseObject(obj, false);
    }
}

// Keeps at most one object per tag. Showing "A" twice under a tag moves the same object; showing
// "B" next releases it and creates another.
engine::GameObject* LevelPool::ShowSingleEff(ESingleEffectTag tag, const std::string& name, engine::Vector3 position) {
    if (name.empty()) return nullptr;  // a layout without that effect
    State& s = S();
    if (auto it = s.singleEffect.find(tag); it != s.singleEffect.end()) {
        // Null if the object was destroyed elsewhere; the stale entries are then erased and a new
        // object is made.
        engine::GameObject* old = it->second.Get();
        if (old && s.singleEffectNames[tag] == name) {
            Place(old, name, position);
            return old;
        }
        // Erasing before the new object is created means a failed creation leaves no entry
        // pointing at a released object.
        s.singleEffect.erase(it);
        s.singleEffectNames.erase(tag);
        if (old) ReleaseObject(old, false);
    }
    engine::GameObject* obj = Instance(ABSourcePath::GetLevelPrefabPath(name), nullptr, EAllocType::Persistent);
    if (!obj) return nullptr;
    s.singleEffect[tag] = obj;
    s.singleEffectNames[tag] = name;
    Place(obj, name, position);
    return obj;
}

void LevelPool::ShowHitEff(engine::Vector3 position, engine::Vector2 direction) {
    engine::GameObject* obj = ShowEffect(kHitEffect, position);
    if (!obj) return;
    HitEffectSimulator* sim = obj->GetComponentInChildren<HitEffectSimulator>(true);
    if (!sim) {
        // Without a simulator no return timer would be set, so the object goes back at once
        // instead of staying out of the pool.
        RecycleEffect(kHitEffect, obj);
        return;
    }
    sim->ShowHitEffect(direction);
    // Back to the pool after the burst; a later burst of the same object cancels this return.
    engine::Ref<engine::GameObject> ref = obj;
    Scheduler::Instance().AddTimer(kHitReturnSeconds, false, Extend::Event::Callback<>(sim, "HitReturn", [ref] {
        // The object may be destroyed while the timer runs, so the callback holds a reference it
        // can test instead of a raw pointer.
        if (engine::GameObject* o = ref.Get()) RecycleEffect(kHitEffect, o);
    }).Under(sim->ShowLife()));
}

void LevelPool::BurstDebris(engine::GameObject* effect, engine::Vector2 direction, const engine::Vector3* at) {
    HitEffectSimulator* sim = effect ? effect->GetComponentInChildren<HitEffectSimulator>(true) : nullptr;
    if (!sim) return;
    // The simulator's own object is moved, in world space, before the burst starts; a null `at`
    // leaves it where it is.
    if (at) sim->GetGameObject()->GetTransform()->SetPosition(*at);
    sim->ShowHitEffect(direction);
}

void LevelPool::Drop() {
    State& s = S();
    // Pools are cleaned while they still exist, before the maps that own them are emptied.
    for (auto& [color, pool] : s.goblinObjPool) pool->CleanPool(true);
    for (auto& [name, pool] : s.effectPool) pool->CleanPool(true);
    s.goblinObjPool.clear();
    s.effectPool.clear();
    s.singleEffect.clear();
    s.singleEffectNames.clear();
    // Lets EnsureCreated build the pools afresh. A source installed through SetObjects goes too,
    // so it must be set again before the next use.
    s.created = false;
    s.objects.reset();
}

}  // namespace GameLogic
