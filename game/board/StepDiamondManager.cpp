/*
 * Turns the length of the drawn path into a reward tier and keeps the screen objects shown for
 * tiers. OnSelectChange drives it: SetDiamondSprite copies the matching table row, and listeners
 * then hear that row's prefab name. The object cache is separate state, filled on demand by
 * GetUIDiamondObj; a level start resets the tier but leaves the cache alone.
 */
#include "board/StepDiamondManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "resources/ABSourcePath.h"
#include "resources/ObjectManager.h"

namespace GameLogic {

void StepDiamondManager::OnLevelStart() { _stepDiamondInfo = StepDiamondInfo{}; }

void StepDiamondManager::OnSelectChange(int num) {
    // The tier must be set first, because the message reads UIPrefab from it.
    SetDiamondSprite(num);
    MessageCenter::SendMessage(MessageID::UI_GAME_CHANGE_STEP, num, std::string(_stepDiamondInfo.UIPrefab));
}

void StepDiamondManager::SetDiamondSprite(int num) {
    const auto& table = Const::StepDiamondReward;
    if (num < table.front().StepNum) {
        _stepDiamondInfo = StepDiamondInfo{};
        return;
    }
    // Relies on rows sorted by rising StepNum. Scanning from the top finds the highest tier
    // reached: 17 targets pass over the longer rows and stop at 15, tier 2.
    for (size_t i = table.size(); i-- > 0;)
        if (table[i].StepNum <= num) {
            _stepDiamondInfo = table[i];
            return;
        }
}

int StepDiamondManager::CurTier() const {
    const auto& table = Const::StepDiamondReward;
    // StepNum 0 means no tier, so it must not match a row.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].StepNum == _stepDiamondInfo.StepNum && _stepDiamondInfo.StepNum != 0) return static_cast<int>(i) + 1;
    return 0;
}

engine::GameObject* StepDiamondManager::GetUIDiamondObj(const std::string& name, engine::Transform* parent) {
    if (auto it = _diamondUIObj.find(name); it != _diamondUIObj.end()) {
        // The object may be gone while its entry remains; such an entry is dropped and the object
        // made again.
        if (engine::GameObject* obj = it->second.Get()) return obj;
        _diamondUIObj.erase(it);
    }
    // The parent counts only here: a cached object is returned without being moved.
    engine::GameObject* obj = ABSystem::ObjectManager::Instance().Instantiate(
        ABSourcePath::GetUIPrefabPath(name), parent ? parent->GetGameObject() : nullptr, false, EAllocType::Persistent);
    if (obj) _diamondUIObj[name] = obj;
    return obj;
}

void StepDiamondManager::ClearCacheObjs() {
    for (auto& [name, ref] : _diamondUIObj)
        if (engine::GameObject* obj = ref.Get()) ABSystem::ObjectManager::Instance().ReleaseObj(obj);
    _diamondUIObj.clear();
}

}  // namespace GameLogic
