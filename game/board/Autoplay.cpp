#include "board/Autoplay.h"

#include <optional>

#include "board/AutoplayChoice.h"
#include "board/ISourceDrop.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/PState_Draw.h"
#include "board/ScriptedDraw.h"
#include "board/TurnProbe.h"
#include "board/TurnScript.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "framework/screens/UIManager.h"
#include "framework/states/MDebug.h"
#include "screens/MessageBoxUI.h"

namespace GameLogic {

namespace {

using State = engine::InputScript::CommandState;
using T = engine::PlatformEvent::Type;

enum class Phase {
    Idle,       // waiting for a still board in a player turn
    Drawing,    // the touches of the picked path
    Fought,     // the fight button was pressed; waiting for the turn to end
    Skipping,   // no path: the fight button was pressed alone; waiting for the skip box
    Answering,  // the skip box's "确定" is being tapped
    Finished,   // the level has its result, or autoplay stopped
};

struct Session {
    bool quit = false;
    Phase phase = Phase::Idle;
    bool bannerSent = false;
    int still = 0;     // frames the board has been still in this turn
    int waited = 0;    // frames in the current phase
    int finished = 0;  // frames since the result (or the stop)
    std::string cells;  // the drawn path, as a draw line writes it
    float tapX = 0, tapY = 0;  // the skip box's "确定" in window pixels
};

std::optional<Session>& Current() {
    static std::optional<Session> run;
    return run;
}

void Enter(Session& r, Phase phase) {
    r.phase = phase;
    r.waited = 0;
}

void Stop(Session& r, const std::string& why) {
    MDebug::LogWarning("autoplay stopped: " + why);
    Enter(r, Phase::Finished);
}

std::string CellsText(const TurnProbe::Path& path) {
    std::string text;
    for (const NodeIndex& c : path) text += (text.empty() ? "" : " ") + std::to_string(c.x) + "," + std::to_string(c.y);
    return text;
}

// The skip box's "确定" while the box asks to skip the round; none otherwise.
engine::GameObject* SkipYesButton() {
    UIManager& ui = UIManager::Instance();
    if (!ui.IsTheUIShowing(MessageBoxUI::NAME)) return nullptr;
    engine::GameObject* view = ui.GetView(MessageBoxUI::NAME);
    if (!view) return nullptr;
    engine::GameObject* content = view->Find("BG/Content");
    engine::GameObject* yes = view->Find("BG/Btn/Yes");
    engine::GameObject* label = view->Find("BG/Btn/Yes/Text");
    const auto* text = content ? content->GetComponent<engine::Text>() : nullptr;
    const auto* yesText = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!text || text->GetText() != PState_Draw::kSkipRoundText) return nullptr;
    if (!yes || !yes->ActiveInHierarchy() || !yesText || yesText->GetText() != "确定") return nullptr;
    return yes;
}

// Window pixels of the object's centre (y down from the top).
bool WindowPointOf(const engine::GameObject& object, float& x, float& y) {
    std::optional<engine::Vector2> p = engine::RectTransformUtility::ScreenCenterOf(object);
    if (!p) return false;
    x = p->x;
    y = static_cast<float>(engine::Screen::Height()) - p->y;
    return true;
}

// One frame of a player turn.
void PlayTurn(Session& r, LevelControl& ctrl) {
    ++r.waited;
    switch (r.phase) {
        case Phase::Idle: {
            r.still = TurnProbe::BoardIsStill(ctrl) ? r.still + 1 : 0;
            if (r.still < Autoplay::kStillFrames) return;
            r.still = 0;
            std::optional<TurnProbe::Path> path = AutoplayChoice::Choose(ctrl);
            if (!path) {
                MDebug::Log("autoplay: round " + std::to_string(ctrl.RoundNum) + " has no path, asks to skip it");
                MessageCenter::SendMessage(MessageID::BOARD_START_FIGHT);
                Enter(r, Phase::Skipping);
                return;
            }
            r.cells = CellsText(*path);
            // The picks, for balancing and for turning a run into a script of draw lines.
            MDebug::Log("autoplay: round " + std::to_string(ctrl.RoundNum) + " draws " + r.cells);
            Enter(r, Phase::Drawing);
            [[fallthrough]];
        }
        case Phase::Drawing:
            if (ScriptedDraw::Run(r.cells) == State::Done) {
                if (!TurnScript::IsDrawing(&ctrl)) return Stop(r, "the turn ended while the path was drawn");
                MessageCenter::SendMessage(MessageID::BOARD_START_FIGHT);
                Enter(r, Phase::Fought);
            }
            return;
        case Phase::Answering:
            if (r.waited == 2) ScriptedDraw::Queue({T::PointerUp, r.tapX, r.tapY});  // a tap's release
            [[fallthrough]];
        case Phase::Fought:
            if (!TurnScript::IsDrawing(&ctrl)) Enter(r, Phase::Idle);
            else if (r.waited > Autoplay::kAnswerFrames)
                Stop(r, "the fight was not taken in round " + std::to_string(ctrl.RoundNum));
            return;
        case Phase::Skipping: {
            if (!TurnScript::IsDrawing(&ctrl)) return Enter(r, Phase::Idle);
            engine::GameObject* yes = SkipYesButton();
            if (yes && WindowPointOf(*yes, r.tapX, r.tapY)) {
                ScriptedDraw::Queue({T::PointerDown, r.tapX, r.tapY});
                Enter(r, Phase::Answering);
            } else if (r.waited > Autoplay::kAnswerFrames) {
                Stop(r, "no path to draw in round " + std::to_string(ctrl.RoundNum) + " and no way to skip it");
            }
            return;
        }
        case Phase::Finished: return;
    }
}

}  // namespace

State Autoplay::Run(const std::string& args) {
    std::optional<Session>& run = Current();
    if (!run) run = Session{args == "quit"};
    Session& r = *run;
    LevelControl* ctrl = LevelManager::Instance().LvCtrl_Current();

    if (r.phase != Phase::Finished && TurnScript::HasResult(ctrl)) Enter(r, Phase::Finished);
    if (r.phase == Phase::Finished) {
        if (r.quit && r.finished++ < kQuitDelayFrames) return State::Waiting;  // quits 120 frames after
        if (r.quit) ScriptedDraw::Queue({T::Quit});
        run.reset();
        return State::Done;
    }
    if (!ctrl || !ctrl->HasLevelState()) return State::Waiting;
    if (ctrl->CurLevelState() == ETrans_LvState::Start) {
        if (!r.bannerSent) MessageCenter::SendMessage(MessageID::PLAYER_CLICK_LEVEL_NAME);
        r.bannerSent = true;
        return State::Waiting;
    }
    r.bannerSent = false;
    if (ctrl->CurLevelState() != ETrans_LvState::Play) return State::Waiting;
    PlayTurn(r, *ctrl);
    return State::Waiting;
}

void Autoplay::Reset() { Current().reset(); }

}  // namespace GameLogic
