/*
 * Works from stored defaults, not the current values, so repeated offsets do not add up: default 5
 * with offset 10 twice is still 15.
 */
#include "units/anim/OrderRender.h"

namespace GameLogic {

void OrderRender::SetDefaultOrder() {
    _defaultLayer = SortingLayer();
    _defaultOrder = SortingOrder();
}

void OrderRender::SetDefaultOrder(int order) {
    _defaultOrder = order;
    SetSortingOrder(order);
}

void OrderRender::ToTopLayer(bool state) { SetSortingLayer(state ? BOARD_LAYER_TOP : _defaultLayer); }

void OrderRender::SetOrderOffset(int offset) { SetSortingOrder(_defaultOrder + offset); }

}  // namespace GameLogic
