#pragma once
// A pool of copies of one scene object (or of one loaded object template). Free copies are parked under the inactive object
// "/GameObjPool/Container" (made on first use), so nothing parked shows or ticks; a copy handed
// out is moved to the scene root.
//
// The pool keeps `maxCount` copies (0 or less: no limit), made when the pool is made. Giving a
// copy back into a full pool either raises the limit by one (growth allowed, logged) or destroys
// the copy. Copies are held through generation-checked handles, so a copy destroyed by someone
// else is never handed out; a copy that is already parked is refused when given back again
// (storing it twice would hand one object to two users).
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Extend::Pool {

class GameObjPool {
public:
    // A pool that owns `templete`, a scene object: it is moved under the container and copied.
    // Nothing when there is no template.
    static std::unique_ptr<GameObjPool> CreateFromTemplete(engine::GameObject* templete, int maxCount, bool allowIncrease = true);
    // A pool copying a loaded object template it does not own. Nothing when there is no template.
    static std::unique_ptr<GameObjPool> CreateFromResourceObj(std::shared_ptr<const engine::ObjectTemplate> templete, int maxCount,
                                                              bool allowIncrease = true);

    GameObjPool(const GameObjPool&) = delete;
    GameObjPool& operator=(const GameObjPool&) = delete;

    // A parked copy, or (createIfEmpty) a new one, moved to the scene root; nothing when the pool
    // is empty and createIfEmpty is false, or (with an error log) when the template is destroyed.
    engine::GameObject* Spawn(bool createIfEmpty);
    // Parks a copy handed out by Spawn. False when there is none, when it is already parked, or
    // when the pool is full and may not grow (the copy is then destroyed).
    bool Recycle(engine::GameObject* copy);
    // Destroys every parked copy; with destroyTemplate also destroys the template when it is a
    // scene object the pool owns, and forgets the template (a later Spawn then fails).
    void CleanPool(bool destroyTemplate);

    // The inactive object that holds parked copies, made on first need in the current scene.
    static engine::GameObject* PoolContainer();

    int MaxCount() const { return _maxCount; }
    int SpawnedCount() const { return _spawnedCount; }
    int PooledCount() const { return static_cast<int>(_pool.size()); }

private:
    GameObjPool(std::string templeteName, int maxCount, bool allowIncrease);
    bool TempleteAlive() const;
    engine::GameObject* MakeCopy();
    void Fill();

    std::vector<engine::Ref<engine::GameObject>> _pool;
    int _maxCount = 0;
    int _spawnedCount = 0;
    bool _allowIncreaseMaxCount = true;
    // One of the two is set: a scene template (owned) or a loaded template asset (not owned).
    engine::Ref<engine::GameObject> _templete;
    std::shared_ptr<const engine::ObjectTemplate> _templeteAsset;
    std::string _templeteName;
    bool _isCreateFromTemplete = false;
};

}  // namespace Extend::Pool
