#pragma once
// Icons over the slots whose effects the drawn path will trigger: every slot on the path whose
// effect works when passed gets one, and the last slot one more when its effect works where the
// hero stops. Follows the path's change event; icons are pooled (copies of the first icon under
// this object) and only shown and hidden.
#include <string>
#include <vector>

#include "board/SlotEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace GameLogic {

class SelectionLine;

class SelectionLineEffectTip : public engine::Component {
public:
    SelectionLineEffectTip() = default;
    std::string TypeName() const override { return "SelectionLineEffectTip"; }
    ENGINE_CLONEABLE(SelectionLineEffectTip)

    // Fills the icon names from the path's scene data and follows its changes.
    void Init(SelectionLine& line);
    void OnSelectChange();
    // Hides every icon.
    void Clear();
    engine::SpriteRenderer* GetIconObj(int i);
    // The icon sprite name for the effect ("" with one warning when there is none).
    std::string GetEffectIcon(EEffectType type);

    int ShownIcons() const { return _shown; }

protected:
    SelectionLineEffectTip(const SelectionLineEffectTip& other) : engine::Component(other) {}

private:
    engine::Vector3 _tipOffsetPos{};
    std::string _tipIconPrefab;
    std::vector<engine::Ref<engine::SpriteRenderer>> _iconList;
    std::vector<std::pair<EEffectType, std::string>> _effectTipIconMap;
    std::vector<EEffectType> _warned;
    int _shown = 0;
    bool _subscribed = false;
};

}  // namespace GameLogic
