/*
 * Redraws the effect icons from scratch on every change of the path. Init copies the settings and
 * subscribes once; after that each change event walks the slot list, takes icons from the front of
 * the pool and hides those left over. GetIconObj grows the pool on demand, so the number of icon
 * objects follows the largest number needed so far.
 */
#include "board/SelectionLineEffectTip.h"

#include <algorithm>

#include "board/LevelPool.h"
#include "board/SelectionLine.h"
#include "board/SelectionLineAnimator.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderComponents.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"

namespace GameLogic {

// The settings come from the animator on this same object. Calling it again refreshes them, while
// the flag below keeps the handler from being added twice, which would run every redraw twice.
void SelectionLineEffectTip::Init(SelectionLine& line) {
    if (const auto* animator = GetGameObject()->GetComponent<SelectionLineAnimator>()) {
        _tipOffsetPos = animator->Data.TipOffsetPos;
        _tipIconPrefab = animator->Data.TipIconPrefab;
        _effectTipIconMap.assign(animator->Data.EffectTipIcons.begin(), animator->Data.EffectTipIcons.end());
    }
    if (_subscribed) return;
    _subscribed = true;
    line.OnSelectChange.emplace_back(this, "OnSelectChange", [this] { OnSelectChange(); });
}

// Fills the pool until index i exists: with one icon present and i = 2, two copies are made. The
// result is null when no object could be created or the stored renderer is gone, so callers must
// check it.
engine::SpriteRenderer* SelectionLineEffectTip::GetIconObj(int i) {
    engine::Scene* scene = engine::Scene::Current();
    while (static_cast<int>(_iconList.size()) <= i) {
        engine::GameObject* o = nullptr;
        if (_iconList.empty()) {
            // The first icon comes from its template; the rest are copies of it.
            if (!_tipIconPrefab.empty())
                o = LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(_tipIconPrefab), GetGameObject(), EAllocType::Persistent);
            if (!o && scene) {
                o = scene->CreateObject("TipIcon", GetGameObject());
                o->AddComponent<engine::SpriteRenderer>();
            }
        } else if (engine::SpriteRenderer* first = _iconList.front().Get(); first && scene) {
            o = scene->Instantiate(*first->GetGameObject(), GetGameObject());
        }
        if (!o) return nullptr;
        o->SetActive(false);
        // The renderer may sit on a child of the created object, which is why the code that moves
        // or hides an icon first climbs to the object directly under this one.
        _iconList.emplace_back(o->GetComponentInChildren<engine::SpriteRenderer>(true));
    }
    return _iconList[static_cast<size_t>(i)].Get();
}

std::string SelectionLineEffectTip::GetEffectIcon(EEffectType type) {
    for (const auto& [t, icon] : _effectTipIconMap)
        if (t == type) return icon;
    // The path changes often, so a type already warned about is remembered and logged only once.
    if (std::find(_warned.begin(), _warned.end(), type) == _warned.end()) {
        _warned.push_back(type);
        MDebug::LogWarning("SelectionLineEffectTip: no icon for effect type " + std::to_string(static_cast<int>(type)));
    }
    return {};
}

void SelectionLineEffectTip::OnSelectChange() {
    const std::vector<Slot*>& path = SelectionLine::Instance().SlotList();
    int used = 0;
    // The index advances only when a sprite was found, so a slot without one leaves its icon to
    // the next slot. With three slots of which the second has no sprite, the icons used are 0 and
    // 1, and _shown ends at 2.
    auto show = [&](const Slot& slot) {
        const std::string icon = GetEffectIcon(slot.Effect.Type);
        engine::SpriteRenderer* r = GetIconObj(used);
        if (!r) return;
        auto sprite = icon.empty() ? nullptr : engine::RenderComponents::ResolveSprite(icon);
        r->SetSprite(sprite);
        engine::GameObject* o = r->GetGameObject();
        // The icon object is the renderer's or the one holding it directly under this object.
        while (o->GetParent() && o->GetParent() != GetGameObject()) o = o->GetParent();
        // The sum is set as a local position, so slot positions are taken in the space of this
        // object.
        o->GetTransform()->SetLocalPosition(slot.Position + _tipOffsetPos);
        o->SetActive(sprite != nullptr);
        if (sprite) ++used;
    };
    for (const Slot* slot : path)
        if (slot && slot->Effect.Timing == EEffectTiming::PassBy) show(*slot);
    // A path of one slot has no target yet, so its stay effect is not shown. Timing holds a single
    // value, so the last slot gets its icon either here or in the loop above, not from both.
    if (path.size() >= 2 && path.back() && path.back()->Effect.Timing == EEffectTiming::Stay) show(*path.back());
    // Hides what a longer path left behind: after five icons, a redraw that uses two switches off
    // 2 to 4.
    for (int i = used; i < static_cast<int>(_iconList.size()); ++i)
        if (engine::SpriteRenderer* r = _iconList[static_cast<size_t>(i)].Get()) {
            engine::GameObject* o = r->GetGameObject();
            while (o->GetParent() && o->GetParent() != GetGameObject()) o = o->GetParent();
            o->SetActive(false);
        }
    _shown = used;
}

// The pool and the subscription stay, so the next path change can show icons again.
void SelectionLineEffectTip::Clear() {
    for (auto& ref : _iconList)
        if (engine::SpriteRenderer* r = ref.Get()) {
            engine::GameObject* o = r->GetGameObject();
            while (o->GetParent() && o->GetParent() != GetGameObject()) o = o->GetParent();
            o->SetActive(false);
        }
    _shown = 0;
}

}  // namespace GameLogic
