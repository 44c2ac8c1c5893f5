#pragma once
// Sorting control of a piece's scene object. Made over the object, it takes every renderer on the
// object or below it (inactive ones too) that is not inside one of the object's sorting groups,
// then every sorting group on the object or below it; each remembers its own layer and order as
// its defaults. A renderer is inside a group when it is on the group's object or below it; a group
// sorts its members itself, so only the group is moved.
//
// Pieces go to the top layer while they fall, attack or fly as drops, and back afterwards and
// when released. Owned by the piece; holds no callbacks.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "units/anim/OrderRender.h"

namespace GameLogic {

class OrderComp {
public:
    explicit OrderComp(engine::GameObject* gameObject);
    OrderComp(const OrderComp&) = delete;
    OrderComp& operator=(const OrderComp&) = delete;

    // true: every entry on "Board_Top"; false: each back to its own default layer.
    void ToTopLayer(bool state);
    // Every entry's default order becomes `order` and is applied.
    void SetDefaultOrder(int order);
    // Every entry's order becomes its default plus `offset`.
    void SetOrderOffset(int offset);

    const std::vector<std::unique_ptr<OrderRender>>& Entries() const { return _orderComps; }

private:
    std::vector<std::unique_ptr<OrderRender>> _orderComps;
};

}  // namespace GameLogic
