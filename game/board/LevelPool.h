#pragma once
// The level's pools, made on first use and kept for the whole run (dropped at the run's end):
// goblin scene objects per colour, effects by name, and the one live object of each single-effect
// tag. Every scene object of the board is instanced and handed back through `Objects()`, the one
// seam to the resource library (tests put their own in).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/BoardEnums.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "framework/pools/GameObjPool.h"
#include "resources/EAllocType.h"

namespace engine {
class GameObject;
class ObjectTemplate;
}

namespace GameLogic {

class Goblin;
class LevelControl;

enum class ESingleEffectTag : int32_t { PlayerEnter = 0, DoorOpen = 1, DoorBroken = 2 };

// Instancing and hand-back of the board's scene objects.
class ISceneObjects {
public:
    virtual ~ISceneObjects() = default;
    // An instance of the template at `path` under parent (local placement), or none (logged by the library).
    virtual engine::GameObject* Instance(const std::string& path, engine::GameObject* parent, EAllocType allocType) = 0;
    virtual void Release(engine::GameObject* obj, bool destroyCache, int maxCacheCount) = 0;
    virtual std::shared_ptr<const engine::ObjectTemplate> LoadTemplate(const std::string& path, EAllocType allocType) = 0;
    // Starts instancing the template at `path` under parent; `onLoaded` gets the object (none when
    // it cannot be made) unless `owner` is gone by then. 0 when it was done at once (onLoaded has
    // run), else the load's id for CancelLoad. The default instances at once.
    virtual uint32_t InstanceAsync(const std::string& path, engine::GameObject* parent, EAllocType allocType,
                                   std::function<void(engine::GameObject*)> onLoaded, engine::LifetimeRef owner) {
        engine::GameObject* obj = Instance(path, parent, allocType);
        if (owner.Alive() && onLoaded) onLoaded(obj);
        return 0;
    }
    // Ends a pending load: its object is never handed over.
    virtual void CancelLoad(uint32_t /*id*/) {}
};

class LevelPool {
public:
    static constexpr int kGoblinPoolSize = 20;
    // The debris burst of every hit ("HitEffectSimulator" on the level template), pooled.
    static constexpr const char* kHitEffect = "Eff_Stars";
    static constexpr int kHitPoolSize = 10;
    static constexpr float kHitReturnSeconds = 5.0f;

    LevelPool() = delete;

    // The seam (the resource library unless replaced).
    static ISceneObjects& Objects();
    static void SetObjects(std::unique_ptr<ISceneObjects> objects);  // none: back to the library
    static engine::GameObject* Instance(const std::string& path, engine::GameObject* parent, EAllocType allocType) {
        return Objects().Instance(path, parent, allocType);
    }
    static void ReleaseObject(engine::GameObject* obj, bool destroyCache, int maxCacheCount = -1) {
        if (obj) Objects().Release(obj, destroyCache, maxCacheCount);
    }

    // A goblin of the colour under parent, initialised with the controller and registered on its
    // board; none (logged "[GetGoblin]颜色错误 ") without a pool for the colour.
    static Goblin* GetGoblin(EUnitColor color, engine::GameObject* parent, LevelControl* lvCtrl);
    // The scene object back to its colour's pool and the goblin object to the object pool.
    static void ReturnGoblin(Goblin* goblin);
    // Replaces the pool of a colour (tests; the pools are otherwise made on first use).
    static void SetGoblinPool(EUnitColor color, std::unique_ptr<Extend::Pool::GameObjPool> pool);

    static void AddEffectToPool(const std::string& name, int maxCount);
    static void DeleteEffectPool(const std::string& name);
    // From the named pool, else a new instance (Temp, no parent); named, placed and active; none
    // for an empty name or when the template cannot be instanced.
    static engine::GameObject* ShowEffect(const std::string& name, engine::Vector3 position);
    static void RecycleEffect(const std::string& name, engine::GameObject* obj);
    static engine::GameObject* ShowSingleEff(ESingleEffectTag tag, const std::string& name, engine::Vector3 position);
    // The debris burst of a hit; not part of this build yet (does nothing).
    static void ShowHitEff(engine::Vector3 position, engine::Vector2 direction);
    // Bursts the debris simulator among `effect`'s children toward `direction` (nothing when the
    // effect has none); with `at`, the simulator is moved there first.
    static void BurstDebris(engine::GameObject* effect, engine::Vector2 direction, const engine::Vector3* at = nullptr);

    // Empties every pool and forgets them (the run's end).
    static void Drop();

private:
    static void EnsureCreated();
};

}  // namespace GameLogic
