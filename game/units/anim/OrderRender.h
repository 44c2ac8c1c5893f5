#pragma once
// One sorted thing of a piece (a renderer or a sorting group) as OrderComp moves it: a layer by
// name and an order, with the defaults it goes back to. OrderRenderFor<T> is the form over a
// component type; it records the component's layer and order as the defaults when it is made. A
// component that is gone reads as its defaults and ignores writes.
#include <string>

#include "engine/core/Ref.h"

namespace GameLogic {

class OrderRender {
public:
    static constexpr const char* BOARD_LAYER_BOTTOM = "Board_Bottom";
    static constexpr const char* BOARD_LAYER_MIDDLE = "Board_Middle";
    static constexpr const char* BOARD_LAYER_TOP = "Board_Top";

    virtual ~OrderRender() = default;

    virtual std::string SortingLayer() const = 0;
    virtual void SetSortingLayer(const std::string& layer) = 0;
    virtual int SortingOrder() const = 0;
    virtual void SetSortingOrder(int order) = 0;

    // Records the current layer and order as the defaults.
    void SetDefaultOrder();
    // The default order becomes `order` and is applied.
    void SetDefaultOrder(int order);
    // true: the top board layer; false: back to the default layer. The order is not touched.
    void ToTopLayer(bool state);
    // The order becomes the default order plus `offset`.
    void SetOrderOffset(int offset);

    const std::string& DefaultLayer() const { return _defaultLayer; }
    int DefaultOrder() const { return _defaultOrder; }

protected:
    std::string _defaultLayer;
    int _defaultOrder = 0;
};

// T has SortingLayerName(), SetSortingLayerName(std::string), SortingOrder(), SetSortingOrder(int).
template <class T>
class OrderRenderFor : public OrderRender {
public:
    explicit OrderRenderFor(T* target) : _targetComponent(target) { SetDefaultOrder(); }

    std::string SortingLayer() const override {
        T* t = _targetComponent.Get();
        return t ? t->SortingLayerName() : _defaultLayer;
    }
    void SetSortingLayer(const std::string& layer) override {
        if (T* t = _targetComponent.Get()) t->SetSortingLayerName(layer);
    }
    int SortingOrder() const override {
        T* t = _targetComponent.Get();
        return t ? t->SortingOrder() : _defaultOrder;
    }
    void SetSortingOrder(int order) override {
        if (T* t = _targetComponent.Get()) t->SetSortingOrder(order);
    }
    T* Target() const { return _targetComponent.Get(); }

protected:
    engine::Ref<T> _targetComponent;
};

}  // namespace GameLogic
