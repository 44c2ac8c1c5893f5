/*
 * Places existing child objects on a centred grid by writing their local positions, taking them in
 * child order and creating none.
 */
#include "board/BoardGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace GameLogic {

void BoardGrid::SetGrid() {
    engine::GameObject* self = GetGameObject();
    if (!self) return;
    // With 7 by 7 and a spacing of 1.5 the origin is (-4.5, -4.5), so child 24 (row 3, column 3)
    // lands on (0, 0).
    const engine::Vector3 origin{scale.x * static_cast<float>(1 - Rows) * 0.5f, scale.y * static_cast<float>(1 - Columns) * 0.5f, 0.0f};
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const int n = column + row * Columns;
            if (n >= self->ChildCount()) return;
            self->GetChild(n)->GetTransform()->SetLocalPosition(
                engine::Vector3{scale.x * static_cast<float>(column), scale.y * static_cast<float>(row), 0.0f} + origin);
        }
    }
}

}  // namespace GameLogic
