#pragma once
// A cell effect that changes the hero's attack for one attack while the hero stands on one of its
// cells at the start of a round. Parameters "change,effect template" ("-1,Eff_AtkDown").
#include <string>
#include <vector>

#include "board/SlotDecorator.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace GameLogic {

class PlayerUnit;

class SD_PlayerAtkChange : public SlotDecorator {
public:
    void Init(LevelControl* lvCtrl, const std::vector<DecoratorEffectNode>& effectNodes, const std::string& paramStr) override;
    // A hero standing on one of the cells gets the change-attack buff (effect template, change)
    // for its next run; the round then finishes.
    void StartRound() override;
    void OnRelease() override;
    void ParseCustomParams(const std::string& text) override;

    int AtkChange() const { return _atkChange; }
    const std::string& EffectName() const { return _effectName; }
    size_t MarkerCount() const { return _objList.size(); }

private:
    std::vector<DecoratorEffectNode> _effectNodes;
    std::vector<engine::Ref<engine::GameObject>> _objList;
    int _atkChange = 0;
    std::string _effectName;
};

}  // namespace GameLogic
