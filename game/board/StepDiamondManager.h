#pragma once
// The path-length reward tiers: 10-14 targets give tier 1, 15-19 tier 2, ... 30 and more tier 5
// (Const::StepDiamondReward). Told by the selection line after every change of the path; the
// tier in force when the hero finishes its last target decides the diamond dropped there.
#include <map>
#include <string>

#include "Config/Const.h"
#include "engine/core/Ref.h"
#include "framework/states/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace GameLogic {

class StepDiamondManager : public Singleton<StepDiamondManager> {
public:
    void Initialize() override {}
    // Level start: no tier.
    void OnLevelStart();
    void OnLevelEnd() {}
    // num = targets on the path: sets the tier, then sends "UI_GAME_CHANGE_STEP"(num, UIPrefab).
    void OnSelectChange(int num);
    void SetDiamondSprite(int num);
    // The current tier (all zero or empty when none).
    StepDiamondInfo GetCurStepDiamondInfo() const { return _stepDiamondInfo; }
    // 1 to 5 for the current tier's row, 0 for none.
    int CurTier() const;
    // The screen object of a tier, made once per name under `parent` (Persistent), then cached.
    engine::GameObject* GetUIDiamondObj(const std::string& name, engine::Transform* parent);
    // Hands every cached screen object back and empties the cache.
    void ClearCacheObjs();

private:
    friend class Singleton<StepDiamondManager>;
    StepDiamondManager() = default;

    StepDiamondInfo _stepDiamondInfo{};
    std::map<std::string, engine::Ref<engine::GameObject>> _diamondUIObj;
};

}  // namespace GameLogic
