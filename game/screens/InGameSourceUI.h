#pragma once
// The pickup overlay (Middle canvas): materials picked on the board fly as icons to their counter
// rows, met goals fly to the in-level display's sub-goal icons. Shown by the fight state for the
// whole level; the pickup helpers (CommonFunction::ShowCollectSource/ShowCollectGoal) open it
// when it is not showing. While shown it hears:
//   "UI_INGAMESOURCE_COLLECT"  (material record, world position, done) one FlyItemHandler: the
//                              material splits into one icon per unit around the pick point, its
//                              row slides in, the icons fly one after another to the row's icon
//                              (each arriving unit sends "UI_GAME_ADD_SOURCE"); `done` runs one
//                              interval after the last icon has left
//   "UI_INGAMESOURCE_GOAL"     (goal flag, world position, done) the goal icon flies to its
//                              sub-goal icon (GameUI::GoalTransMap), then
//                              "UI_GAME_SUBGOAL_1_COMPLETE" and `done`
//   "UI_CLEAN_IN_GAME"         the rows are closed and shown again
// A pick point that cannot be placed on the overlay (no board camera, or a position that maps to
// no finite point) is logged, and the pickup completes at once (a goal still sends
// "UI_GAME_SUBGOAL_1_COMPLETE"), so the board never waits for a flight that never starts.
//
// Flights belong to the screen's life, not to one showing: icons in the air when the overlay
// closes still land and go back to the free icons. Nothing of the overlay catches touches.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "board/BoardEnums.h"
#include "engine/core/Coroutine.h"
#include "engine/math/Vector.h"
#include "framework/helpers/GameRandom.h"
#include "framework/messaging/Callback.h"
#include "screens/IGSUI_SourceNumGroup.h"
#include "screens/InGameSourceUIBase.h"
#include "screens/ScreenAtlas.h"

namespace engine {
class Camera;
class Component;
class Image;
}  // namespace engine
class IGSUI_SourceFlyItem;
class SourceInfo;

class InGameSourceUI : public InGameSourceUIBase {
public:
    static constexpr const char* NAME = "InGameSourceUI";
    static constexpr float kSeparateSeconds = 0.2f;     // spread of a pickup of 2 or more units
    static constexpr float kSeparateStartScale = 0.3f;  // the icons' scale at the pick point
    static constexpr float kOffsetRadius = 100.0f;      // canvas units around the pick point
    static constexpr int kOffsetDraws = 5;

    // One material pickup, from the split to the callback. Owned by the overlay; its collect
    // routine runs on the entry object "Main".
    class FlyItemHandler {
    public:
        FlyItemHandler(InGameSourceUI* ui, std::shared_ptr<SourceInfo> source, engine::Vector3 originalPos, Extend::Event::Callback<> onComplete);
        ~FlyItemHandler();
        FlyItemHandler(const FlyItemHandler&) = delete;
        FlyItemHandler& operator=(const FlyItemHandler&) = delete;

        void Start();
        bool Done() const { return _done; }

    private:
        void StartCollect(engine::Ref<engine::Image> target);
        engine::Routine CollectRoutine(engine::Ref<engine::Image> icon);
        void Finish();

        std::shared_ptr<SourceInfo> _source;
        engine::Vector3 _originalPos;
        InGameSourceUI* _ui;
        Extend::Event::Callback<> _onComplete;
        engine::Ref<engine::Transform> _itemParent;
        std::unique_ptr<std::vector<engine::Ref<IGSUI_SourceFlyItem>>> _useList;
        bool _separateComplete = false;
        bool _done = false;
        engine::Ref<engine::Component> _routineOwner;
        uint64_t _routine = 0;
        engine::Lifetime _life;  // the separation timer and the row's callback
    };

    InGameSourceUI();

    void OnInitialize(engine::Transform* root) override;
    void OnShow(const UIArgs& args) override;
    void OnClose() override;

    // The bus handlers.
    void OnCollect(SourceInfo* info, engine::Vector3 worldPosition, Extend::Event::Callback<> onComplete);
    void OnGoal(EGoalCompleteSign goal, engine::Vector3 worldPosition, Extend::Event::Callback<> onComplete);
    void OnClean();

    IGSUI_SourceNumGroup SourceNumGroup;
    // Seconds between two icons of one pickup (the tuning value when the screen was made).
    float WaitForFlyToUIInterval = 0.0f;

    // For the handlers and the icons.
    IGSUI_SourceFlyItem* TakeFlyItem();
    void RecycleFlyItem(IGSUI_SourceFlyItem* item);
    // A world position of the board on the overlay's content; nothing when it cannot be placed.
    std::optional<engine::Vector3> WorldToOverlay(engine::Vector3 worldPosition);
    // Where a UI object stands in the content's space.
    engine::Vector3 OverlayPositionOf(const engine::Transform* t) const;
    // A random point within kOffsetRadius of the origin, and a start angle in [0, 360).
    engine::Vector3 RandomOffset();
    int RandomAngle();
    ScreenAtlas& Atlas() { return _uiAtlas; }
    engine::Transform* ItemParent() const { return _itemParent.Get(); }
    float FlyToUISeconds() const { return _flyToUISeconds; }

    // What is in the air (tests, benchmarks).
    int RunningPickups() const;
    int FlyingIcons() const;
    size_t FreeFlyItems() const { return _unuseList.size(); }
    engine::RectTransform* FlyGoalItem(EGoalCompleteSign goal) const;

private:
    void DropFinishedHandlers();
    void FailedPickup(const char* error, Extend::Event::Callback<> onComplete);

    engine::Ref<IGSUI_SourceFlyItem> _originalItem;
    std::vector<engine::Ref<IGSUI_SourceFlyItem>> _unuseList;  // used as a stack
    std::vector<engine::Ref<IGSUI_SourceFlyItem>> _allItems;
    engine::Ref<engine::Transform> _itemParent;
    engine::Ref<engine::Camera> _boardCam, _uiCam;
    GameRandom _random;
    ScreenAtlas _uiAtlas{NAME};
    std::map<EGoalCompleteSign, engine::Ref<engine::RectTransform>> _flyGoalItemMap;
    std::vector<std::unique_ptr<FlyItemHandler>> _handlers;
    float _flyToUISeconds = 0.0f;
};
