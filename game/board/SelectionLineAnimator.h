#pragma once
// What the player sees of the drawn path: a trail of small arrows crawling from the hero along the
// path in the colours of the pieces it passes, and an end marker on the last point with the path's
// attack (and its door look when the path ends on the door). While the hero attacks, every arrow
// takes the attack gradient.
//
// On "/SelectionLine"; the path (SelectionLine) feeds it: points added and cut, clear, unify.
// Arrows are laid out once per frame after the frame's other updates, only while the path has two
// points or more. Arrows are pooled: made when the pool is short, never destroyed, only shown and
// hidden; a frame's layout allocates nothing once the pool is warm.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/BoardEnums.h"
#include "board/LinePointInfo.h"
#include "board/SelectLineColor.h"
#include "board/SelectionLineData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TweenHandle.h"

namespace GameLogic {

class SelectionLine;

class SelectionLineAnimator : public engine::Component {
public:
    SelectionLineAnimator() = default;
    std::string TypeName() const override { return "SelectionLineAnimator"; }
    ENGINE_CLONEABLE(SelectionLineAnimator)

    // The scene data (the tuning file unless a test sets its own).
    SelectionLineData Data;

    void AddPoint(const LinePointInfo& point);
    // Drops the points from `index` on.
    void CutTheLine(int index);
    void Clear();
    // Every arrow in the attack gradient while `state` (the colour is kept only).
    void UnifyColor(bool state, engine::Color color);
    // The end marker: hidden under 2 points, else on the last point with the attack.
    void SetSelectRect();
    void CloseSelectRect();

    const engine::Gradient& GetLineColor(EUnitColor color);
    const engine::Gradient& GetArrowColor(EUnitColor preColor, const LinePointInfo& next);
    // fast: the normal colour cycle; otherwise the wide one.
    void SetLineColorMode(bool fast);
    float GetPathLength() const;

    // Lays the arrows out for this frame (LateUpdate calls it with the frame time).
    void Step(float deltaTime);

    // What tests and the run report read.
    bool StartMove() const { return _startMove; }
    int UsedArrowCount() const { return _usedArrowCount; }
    int PoolSize() const { return static_cast<int>(SptList.size()); }
    float HeadDistance() const { return _headDis; }
    const std::vector<LinePointInfo>& Points() const { return PointList; }
    SelectLineColor* Arrow(int i) const { return i >= 0 && i < PoolSize() ? SptList[static_cast<size_t>(i)].Get() : nullptr; }
    bool MarkerShown() const;
    bool MarkerDoor() const;
    std::string MarkerText() const;
    engine::GameObject* Marker() const { return _selectRect.Get(); }
    // The run report's "visuals" part for the path: {"arrows", "marker": {"shown", "door", "text"}}.
    nlohmann::json Report() const;

protected:
    SelectionLineAnimator(const SelectionLineAnimator& other) : engine::Component(other), Data(other.Data) {}
    void Awake() override;
    void LateUpdate() override;

private:
    // Makes the arrow prototype and the marker from their templates, once (at the first point).
    void EnsureBuilt();
    SelectLineColor* TakeArrow(int index);

    std::vector<engine::Ref<SelectLineColor>> SptList;
    std::vector<LinePointInfo> PointList;
    engine::Ref<engine::GameObject> _arrowPrefab;
    engine::Ref<engine::GameObject> _selectRect;
    engine::Ref<engine::Animator> _selectRectAnim;
    engine::Ref<engine::TextMesh> _txtAtk;
    engine::TweenHandle _rectMove;
    bool _built = false;
    bool _startMove = false;
    float _headDis = 0.0f;
    int _usedArrowCount = 0;
    bool _useUnifyColor = false;
    engine::Color _unifyColor{};
    float _curColorChangeLength = 0.0f;
    float _curColorChangeSpeed = 0.0f;
    float _colorChangeFactor = 0.0f;
    EUnitColor preColor = EUnitColor::All;
    engine::Gradient _fallback;  // for colours without a gradient
};

}  // namespace GameLogic
