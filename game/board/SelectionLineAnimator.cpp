/*
 * Draws the path as a stream of moving arrows and a marker on its last point. SelectionLine feeds
 * it through AddPoint, CutTheLine and Clear, which keep a separate copy of the points and refresh
 * the marker at once. The arrows are laid out anew by Step, which LateUpdate calls from the second
 * point until Clear. Arrow objects are pooled: they are made on demand, hidden when not needed and
 * used again. Both templates are built on the first AddPoint.
 */
#include "board/SelectionLineAnimator.h"

#include <cmath>

#include "board/LevelPool.h"
#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/states/MDebug.h"
#include "resources/ABSourcePath.h"

namespace GameLogic {
namespace {

constexpr float kRectMoveSeconds = 0.1f;
// The marker's animator also serves as the record of whether the marker is showing; SetSelectRect
// and MarkerShown read this flag back.
constexpr const char* kIsShow = "isShow";
constexpr const char* kIsDoor = "isDoor";

// Linear blend of two angles (degrees) the short way round.
float BlendAngle(float from, float to, float t) {
    // From 350 to 10 the difference is -340, which becomes 20, so halfway gives 360 and not 180.
    // The result is not wrapped back into one turn.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return from + d * t;
}

// Repeat(t, length) as the colour cycle uses it: t wrapped into [0, length).
float Repeat(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    // The floor makes negative input work too: -0.5 with length 2 gives 1.5. That is needed
    // because the colour offset in Step keeps falling. The last check catches rounding that lands
    // on length itself.
    const float r = t - std::floor(t / length) * length;
    return r >= length ? 0.0f : r;
}

// A template by name under `parent`, or a bare stand-in object when it cannot be made.
engine::GameObject* Make(const std::string& name, engine::GameObject* parent, bool* missing) {
    engine::GameObject* o = name.empty() ? nullptr : LevelPool::Instance(ABSourcePath::GetLevelPrefabPath(name), parent, EAllocType::Persistent);
    if (o) return o;
    *missing = true;
    engine::Scene* scene = engine::Scene::Current();
    if (!scene) return nullptr;
    o = scene->CreateObject(name.empty() ? "Unnamed" : name, parent);
    o->AddComponent<engine::SpriteRenderer>();
    return o;
}

}  // namespace

void SelectionLineAnimator::Awake() {
    // The data must be loaded first, since the colour mode copies its cycle length and speed from
    // it.
    Data = SelectionLineData::Load();
    SetLineColorMode(true);
}

void SelectionLineAnimator::EnsureBuilt() {
    if (_built) return;
    // Set before the work, so a failed build is not tried again, and its warning not repeated,
    // with each new point.
    _built = true;
    bool missing = false;
    if (engine::GameObject* arrow = Make(Data.ArrowPrefab, GetGameObject(), &missing)) {
        // The template stays hidden and serves only for copying. It gets its colour component
        // before the first copy is made, because TakeArrow expects to find one on each copy.
        arrow->SetActive(false);
        if (!arrow->GetComponent<SelectLineColor>()) arrow->AddComponent<SelectLineColor>();
        _arrowPrefab = arrow;
    }
    if (engine::GameObject* rect = Make(Data.SelectRectPrefab, GetGameObject(), &missing)) {
        _selectRect = rect;
        _selectRectAnim = rect->GetComponent<engine::Animator>();
        if (engine::Transform* t = rect->GetTransform()->Find("Txt_Atk"))
            _txtAtk = t->GetGameObject()->GetComponent<engine::TextMesh>();
        // Without an animator there is no flag to show or hide the marker with, so it is switched
        // off for good.
        if (!_selectRectAnim.Get()) rect->SetActive(false);
    }
    if (missing) MDebug::LogWarning("SelectionLineAnimator: the arrow or marker template is missing; the path shows plain objects");
}

// Fills the pool up to the index: with 3 arrows, asking for index 5 makes 3 more. Returns null
// when the template or the scene is gone, which callers must check.
SelectLineColor* SelectionLineAnimator::TakeArrow(int index) {
    while (static_cast<int>(SptList.size()) <= index) {
        engine::GameObject* prefab = _arrowPrefab.Get();
        engine::Scene* scene = engine::Scene::Current();
        if (!prefab || !scene) return nullptr;
        engine::GameObject* copy = scene->Instantiate(*prefab, GetGameObject());
        if (!copy) return nullptr;
        copy->SetName("Arrow_" + std::to_string(SptList.size()));
        SptList.emplace_back(copy->GetComponent<SelectLineColor>());
    }
    return SptList[static_cast<size_t>(index)].Get();
}

// The second point creates the first segment, so the arrows start flowing from its beginning. This
// also happens when the path was cut back to one point and grows again.
void SelectionLineAnimator::AddPoint(const LinePointInfo& point) {
    EnsureBuilt();
    PointList.push_back(point);
    if (PointList.size() == 2) {
        _headDis = 0.0f;
        _startMove = true;
    }
    SetSelectRect();
}

// Takes the number of points to keep. The arrows are not touched here: Step goes on running and
// hides those beyond the shorter path.
void SelectionLineAnimator::CutTheLine(int index) {
    if (index < 0) index = 0;
    if (static_cast<size_t>(index) < PointList.size()) PointList.resize(static_cast<size_t>(index));
    SetSelectRect();
}

// The arrows have to be hidden here because Step no longer runs once the start flag is off. They
// stay in the pool for the next path.
void SelectionLineAnimator::Clear() {
    for (auto& a : SptList)
        if (SelectLineColor* arrow = a.Get()) arrow->GetGameObject()->SetActive(false);
    _usedArrowCount = 0;
    PointList.clear();
    SetSelectRect();
    _startMove = false;
    _useUnifyColor = false;
}

void SelectionLineAnimator::UnifyColor(bool state, engine::Color color) {
    _useUnifyColor = state;
    _unifyColor = color;
}

void SelectionLineAnimator::CloseSelectRect() {
    if (engine::Animator* anim = _selectRectAnim.Get()) anim->SetBool(kIsShow, false);
}

bool SelectionLineAnimator::MarkerShown() const {
    const engine::Animator* anim = _selectRectAnim.Get();
    return anim && anim->GetBool(kIsShow);
}

bool SelectionLineAnimator::MarkerDoor() const {
    const engine::Animator* anim = _selectRectAnim.Get();
    return anim && anim->GetBool(kIsDoor);
}

std::string SelectionLineAnimator::MarkerText() const {
    const engine::TextMesh* t = _txtAtk.Get();
    return t ? t->Text() : std::string();
}

// Reads the attack and the door state from SelectionLine, which must have updated both before it
// calls in. With fewer than two points there is no target to mark.
void SelectionLineAnimator::SetSelectRect() {
    engine::Animator* anim = _selectRectAnim.Get();
    engine::GameObject* rect = _selectRect.Get();
    if (PointList.size() < 2) {
        if (anim) anim->SetBool(kIsShow, false);
        return;
    }
    SelectionLine& line = SelectionLine::Instance();
    if (anim) anim->SetBool(kIsDoor, line.LastIsDoor());
    if (engine::TextMesh* t = _txtAtk.Get()) t->SetText(std::to_string(line.Player() ? line.Attack() : 0));
    if (rect) {
        engine::Transform& tr = *rect->GetTransform();
        const engine::Vector3 to = PointList.back().Position;
        // Ends a slide still under way, so that two tweens do not pull the marker to different
        // points.
        _rectMove.Kill();
        // A marker already showing slides to the new point, while a hidden one is placed there
        // directly and does not fly in from its old spot. This works only because the show flag is
        // set at the very end.
        if (anim && anim->GetBool(kIsShow)) {
            _rectMove = engine::Tween::LocalMove(tr, to, kRectMoveSeconds).SetEase(engine::Ease::Linear).SetLink(rect->Life());
        } else {
            tr.SetLocalPosition(to);
        }
    }
    if (anim) anim->SetBool(kIsShow, true);
}

const engine::Gradient& SelectionLineAnimator::GetLineColor(EUnitColor color) {
    switch (color) {
        case EUnitColor::Color1: return Data.Color1;
        case EUnitColor::Color2: return Data.Color2;
        case EUnitColor::Color3: return Data.Color3;
        case EUnitColor::Color4: return Data.Color4;
        case EUnitColor::All: return Data.ColorAll;
        case EUnitColor::Player: return Data.ColorPlayer;
        default: break;
    }
    MDebug::LogError(std::string("CurveConfig.GetLineColor Error: ") + UnitColorName(color));
    // The result is returned by reference, so the empty gradient has to live in a member. Colours
    // without a case, such as None and Last, end up here.
    _fallback = engine::Gradient();
    return _fallback;
}

// The attack gradient comes first, then ColorAll for the whole trail when the path ends on an All
// point, then the colour of the segment's far end. A far end of All or Last takes the colour
// before it, so a segment from Color2 to an All point in mid-path stays Color2. The call also sets
// the cycle length that Step reads right afterwards.
const engine::Gradient& SelectionLineAnimator::GetArrowColor(EUnitColor pre, const LinePointInfo& next) {
    SetLineColorMode(true);
    if (_useUnifyColor) return Data.AttackColor;
    if (!PointList.empty() && PointList.back().UnitColor == EUnitColor::All) {
        SetLineColorMode(false);
        return Data.ColorAll;
    }
    const EUnitColor c = (next.UnitColor == EUnitColor::Last || next.UnitColor == EUnitColor::All) ? pre : next.UnitColor;
    return GetLineColor(c);
}

void SelectionLineAnimator::SetLineColorMode(bool fast) {
    _curColorChangeLength = fast ? Data.NorChangeLength : Data.AdvChangeLength;
    _curColorChangeSpeed = fast ? Data.NorChangeSpeed : Data.AdvChangeSpeed;
}

// Measures in the board plane and ignores z, as Step does. Fewer than two points give 0.
float SelectionLineAnimator::GetPathLength() const {
    float length = 0.0f;
    for (size_t i = 1; i < PointList.size(); ++i) {
        const engine::Vector3 d = PointList[i].Position - PointList[i - 1].Position;
        length += std::sqrt(d.x * d.x + d.y * d.y);
    }
    return length;
}

nlohmann::json SelectionLineAnimator::Report() const {
    nlohmann::json marker = nlohmann::json::object();
    marker["shown"] = MarkerShown();
    marker["door"] = MarkerDoor();
    marker["text"] = MarkerText();
    nlohmann::json out = nlohmann::json::object();
    out["arrows"] = _startMove ? _usedArrowCount : 0;
    out["marker"] = std::move(marker);
    return out;
}

void SelectionLineAnimator::LateUpdate() {
    if (_startMove) Step(engine::Time::DeltaTime());
}

// Distances run along the whole path, not per segment, so the spacing holds round corners. With
// interval 0.5, head 0.2 and a first segment of 1.1, arrows sit at 0.2 and 0.7; the next, at 1.2,
// falls 0.1 into the second segment.
void SelectionLineAnimator::Step(float deltaTime) {
    _colorChangeFactor -= deltaTime * _curColorChangeSpeed;
    // An interval of 0 would keep the arrow loop below from ever advancing and would spoil the
    // fmod.
    if (Data.Interval <= 0.0f) Data.Interval = 0.01f;
    // Kept within [0, Interval): at a high speed or a long frame one subtraction would not do, and
    // the arrows would run off the path.
    _headDis = std::fmod(_headDis + Data.Speed * deltaTime, Data.Interval);
    // fmod keeps the sign of its input, so a negative speed needs this to bring the head back into
    // range.
    if (_headDis < 0.0f) _headDis += Data.Interval;

    int used = 0;
    float d0 = 0.0f;
    float prevAngle = 0.0f;
    float h = _headDis;
    for (size_t i = 0; i + 1 < PointList.size(); ++i) {
        const LinePointInfo& a = PointList[i];
        const LinePointInfo& b = PointList[i + 1];
        const engine::Vector3 delta = b.Position - a.Position;
        const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
        // Two points at the same place have no direction; a fixed one avoids dividing by zero.
        const engine::Vector2 dir = length > 0.0f ? engine::Vector2{delta.x / length, delta.y / length} : engine::Vector2{1.0f, 0.0f};
        const float angle = CommonFunction::Get2DQuaternion(dir);
        // All and None do not replace the remembered colour, so it carries past such points to the
        // following segments.
        if (a.UnitColor != EUnitColor::All && a.UnitColor != EUnitColor::None) preColor = a.UnitColor;
        const engine::Gradient& gradient = GetArrowColor(preColor, b);
        const float end = d0 + length;
        for (; h <= end; h += Data.Interval) {
            SelectLineColor* arrow = TakeArrow(used);
            if (!arrow) break;
            const float along = h - d0;
            engine::Transform& t = *arrow->GetGameObject()->GetTransform();
            t.SetLocalPosition(engine::Vector3{a.Position.x + dir.x * along, a.Position.y + dir.y * along, a.Position.z} + Data.PosOffset);
            const float cycle = _curColorChangeLength;
            // Turns the distance into a share of the colour cycle: with a cycle of 2, a value of
            // 2.5 wraps to 0.5 and reads the gradient at 0.25.
            arrow->SetColor(gradient.Evaluate(cycle > 0.0f ? Repeat(h + _colorChangeFactor, cycle) / cycle : 0.0f));
            // Arrows turn gradually after a corner. Going from 0 to 90 degrees with a rotate
            // distance of 0.4, an arrow 0.1 past the corner stands at 22.5. The first segment has
            // no corner before it.
            const bool turning = i > 0 && Data.RotateDistance > 0.0f && along < Data.RotateDistance;
            t.SetLocalRotationZ(turning ? BlendAngle(prevAngle, angle, along / Data.RotateDistance) : angle);
            arrow->GetGameObject()->SetActive(true);
            ++used;
        }
        prevAngle = angle;
        d0 = end;
    }
    // Hides pooled arrows left over from a longer path or an earlier frame.
    for (int i = used; i < static_cast<int>(SptList.size()); ++i)
        if (SelectLineColor* arrow = SptList[static_cast<size_t>(i)].Get()) arrow->GetGameObject()->SetActive(false);
    _usedArrowCount = used;
}

}  // namespace GameLogic
