/*
 * Collects what decides the drawing order at or below an object and passes order changes on to it.
 * The set is fixed at construction, so renderers added later are not covered.
 */
#include "units/anim/OrderComp.h"

#include <algorithm>

#include "units/anim/OrderRender_Renderer.h"
#include "units/anim/OrderRender_SortingGroup.h"

namespace GameLogic {

namespace {
// The object itself counts, so a renderer on the group's own object belongs to the group.
bool IsAtOrBelow(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (const engine::GameObject* o = object; o; o = o->GetParent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

OrderComp::OrderComp(engine::GameObject* gameObject) {
    // Without an object the list stays empty and the setters do nothing.
    if (!gameObject) return;
    const std::vector<engine::SortingGroup*> groups = gameObject->GetComponentsInChildren<engine::SortingGroup>(true);
    for (engine::Renderer* r : gameObject->GetComponentsInChildren<engine::Renderer>(true)) {
        // A renderer inside a group is ordered through the group. With A outside and B under group
        // G, the entries are A and G.
        const bool grouped = std::any_of(groups.begin(), groups.end(),
                                         [r](const engine::SortingGroup* g) { return IsAtOrBelow(r->GetGameObject(), g->GetGameObject()); });
        if (!grouped) _orderComps.push_back(std::make_unique<OrderRender_Renderer>(r));
    }
    for (engine::SortingGroup* g : groups) _orderComps.push_back(std::make_unique<OrderRender_SortingGroup>(g));
}

void OrderComp::ToTopLayer(bool state) {
    for (auto& e : _orderComps) e->ToTopLayer(state);
}

void OrderComp::SetDefaultOrder(int order) {
    for (auto& e : _orderComps) e->SetDefaultOrder(order);
}

void OrderComp::SetOrderOffset(int offset) {
    for (auto& e : _orderComps) e->SetOrderOffset(offset);
}

}  // namespace GameLogic
