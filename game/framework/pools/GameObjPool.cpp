/*
 * Copies one template object and keeps spare copies parked under an inactive container, so that
 * taking one is mostly a move between parents. Both factories build the pool and then call Fill,
 * which parks copies up to the limit. Spawn takes the copy parked last or makes one, and Recycle
 * parks it again, so the list works as a stack. MakeCopy and Recycle both go through
 * PoolContainer, a single container shared by all pools of the current scene.
 */
#include "framework/pools/GameObjPool.h"

#include <algorithm>

#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Scene.h"
#include "engine/system/Log.h"

namespace Extend::Pool {

namespace {

bool Usable(const engine::GameObject* o) { return o && !o->IsDestroying(); }

}  // namespace

engine::GameObject* GameObjPool::PoolContainer() {
    // This handle outlives a scene change, so the cached object counts only while it is usable and
    // belongs to the current scene; otherwise it is found or made again.
    static engine::Ref<engine::GameObject> container;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    if (Usable(container.Get()) && container->GetScene() == scene) return container.Get();
    engine::GameObject* root = scene->Find("/GameObjPool");
    if (!Usable(root)) root = scene->CreateObject("GameObjPool");
    engine::GameObject* found = root->Find("Container");
    if (!Usable(found)) {
        found = scene->CreateObject("Container");
        // Only the container is switched off, not its root object; parked copies keep their own
        // active flag and are hidden through this parent.
        found->SetActive(false);
        found->SetParent(root, false);
    }
    container = found;
    return found;
}

GameObjPool::GameObjPool(std::string templeteName, int maxCount, bool allowIncrease)
    : _maxCount(maxCount), _allowIncreaseMaxCount(allowIncrease), _templeteName(std::move(templeteName)) {}

std::unique_ptr<GameObjPool> GameObjPool::CreateFromTemplete(engine::GameObject* templete, int maxCount, bool allowIncrease) {
    if (!Usable(templete)) {
        engine::Log::Error("GameObjPool: no template to copy");
        return nullptr;
    }
    std::unique_ptr<GameObjPool> pool(new GameObjPool(templete->Name(), maxCount, allowIncrease));
    pool->_templete = templete;
    pool->_isCreateFromTemplete = true;
    // Under the inactive container the template itself stays hidden; it is never added to _pool,
    // so Spawn cannot hand it out.
    templete->SetParent(PoolContainer(), false);
    pool->Fill();
    return pool;
}

std::unique_ptr<GameObjPool> GameObjPool::CreateFromResourceObj(std::shared_ptr<const engine::ObjectTemplate> templete, int maxCount,
                                                                bool allowIncrease) {
    if (!templete || !templete->IsLoaded()) {
        engine::Log::Error("GameObjPool: no template to copy");
        return nullptr;
    }
    std::unique_ptr<GameObjPool> pool(new GameObjPool(templete->Name(), maxCount, allowIncrease));
    // Moved only after the name was read from it above; from here the pool shares ownership of the
    // asset.
    pool->_templeteAsset = std::move(templete);
    pool->Fill();
    return pool;
}

bool GameObjPool::TempleteAlive() const {
    // After CleanPool(true) both members are empty, so this gives false.
    return _templeteAsset ? _templeteAsset->IsLoaded() : Usable(_templete.Get());
}

void GameObjPool::Fill() {
    // A limit of 0 or less makes no copies in advance; they are then made on demand by Spawn. The
    // break below keeps a failing MakeCopy from looping forever.
    while (static_cast<int>(_pool.size()) < _maxCount) {
        engine::GameObject* copy = MakeCopy();
        if (!copy) break;
        _pool.emplace_back(copy);
    }
}

// A new active copy under the (inactive) container.
engine::GameObject* GameObjPool::MakeCopy() {
    engine::GameObject* container = PoolContainer();
    if (!TempleteAlive() || !container) return nullptr;
    engine::GameObject* copy =
        _templeteAsset ? engine::TemplateInstantiator::Instantiate(*_templeteAsset, *container->GetScene(), container, false)
                       : container->GetScene()->Instantiate(*_templete.Get(), container, false);
    // The copy's own flag must be on, because Spawn only changes the parent: once out of the
    // inactive container the copy shows without another call.
    if (copy) copy->SetActive(true);
    return copy;
}

engine::GameObject* GameObjPool::Spawn(bool createIfEmpty) {
    if (!TempleteAlive()) {
        engine::Log::Error("池模板已经被销毁，无法创建对象，请重新创建新的池对象");
        return nullptr;
    }
    engine::GameObject* copy = nullptr;
    if (!_pool.empty()) {
        copy = _pool.back().Get();
        _pool.pop_back();
        if (!Usable(copy)) copy = nullptr;
    }
    if (!copy && createIfEmpty) copy = MakeCopy();
    if (!copy) return nullptr;
    ++_spawnedCount;
    copy->SetParent(nullptr, false);
    return copy;
}

bool GameObjPool::Recycle(engine::GameObject* copy) {
    if (!copy) return false;
    // copy is not null here, so handles whose object is gone, which give null, cannot match it.
    if (std::any_of(_pool.begin(), _pool.end(), [copy](const auto& ref) { return ref.Get() == copy; })) {
        engine::Log::Warning("GameObjPool: " + copy->Name() + " is already in the pool of " + _templeteName + "; not stored twice");
        return false;
    }
    --_spawnedCount;
    // With a limit of 2 and two copies parked, a third one raises the limit to 3 when growth is
    // allowed and is parked; otherwise it is destroyed and the result is false.
    if (_maxCount > 0 && static_cast<int>(_pool.size()) >= _maxCount) {
        if (_allowIncreaseMaxCount) {
            ++_maxCount;
            engine::Log::Info("increase " + _templeteName + " pool count to :" + std::to_string(_maxCount));
        } else {
            copy->GetScene()->Destroy(copy);
            return false;
        }
    }
    copy->SetParent(PoolContainer(), false);
    _pool.emplace_back(copy);
    return true;
}

// Copies that are handed out are left alone, and the limit stays as it is. Without destroyTemplate
// the pool remains usable, and Spawn makes new copies when asked to.
void GameObjPool::CleanPool(bool destroyTemplate) {
    for (auto& ref : _pool)
        if (engine::GameObject* o = ref.Get()) o->GetScene()->Destroy(o);
    _pool.clear();
    if (!destroyTemplate) return;
    if (_isCreateFromTemplete)
        if (engine::GameObject* t = _templete.Get()) t->GetScene()->Destroy(t);
    _templete.Reset();
    _templeteAsset.reset();
}

}  // namespace Extend::Pool
