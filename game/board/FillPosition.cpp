/*
 * Stores a spawn point for each board cell and hands them out per column, from row 0 on. SetPos
 * has to fill the points after Init, and the counters go back to row 0 only through ResetRowIndex.
 */
#include "board/FillPosition.h"

#include "board/BoardCamera.h"

namespace GameLogic {

namespace {
BoardCamera::BorderInt CurrentBorder() {
    if (BoardCamera* camera = BoardCamera::Instance()) return camera->Border;
    return {};
}
}  // namespace

void FillPosition::Init() {
    for (auto& row : FillPositionArr) row.fill(engine::Vector3{});
    ResetRowIndex();
}

void FillPosition::SetPos(NodeIndex cell, engine::Vector3 p) {
    if (cell.x < 0 || cell.x >= kRows || cell.y < 0 || cell.y >= kColumns) return;
    // The border is added on storing, so a later change of it does not move this point.
    p.y += static_cast<float>(CurrentBorder().top);
    FillPositionArr[cell.x][cell.y] = p;
}

engine::Vector3 FillPosition::GetFillPos(int column) {
    if (column < 0 || column >= kColumns) return {};
    const int n = RowIndex[column]++;
    if (n < kRows) return FillPositionArr[n][column];
    // Beyond the last point: keep stacking at the row spacing of the column.
    const engine::Vector3 top = FillPositionArr[kRows - 1][column];
    // With the last two points at y 19 and 20, the eighth spawn (n = 7) gets 21 and the ninth 22.
    const float spacing = top.y - FillPositionArr[kRows - 2][column].y;
    engine::Vector3 p = top;
    p.y += spacing * static_cast<float>(n - (kRows - 1));
    return p;
}

engine::Vector3 FillPosition::GetPlayerPos(NodeIndex cell) const {
    // A column off the board falls back to column 0.
    const int column = cell.y < 0 || cell.y >= kColumns ? 0 : cell.y;
    return {FillPositionArr[0][column].x, static_cast<float>(CurrentBorder().bottom), 0.0f};
}

engine::Vector3 FillPosition::GetPosOutsideUp(NodeIndex cell) const {
    const int column = cell.y < 0 || cell.y >= kColumns ? 0 : cell.y;
    return {FillPositionArr[0][column].x, static_cast<float>(CurrentBorder().top), 0.0f};
}

}  // namespace GameLogic
