#include "autoplay/Autoplayer.h"
#include "autoplay/SaveCheck.h"

#include <algorithm>

#include "Config/Const.h"
#include "board/ISourceDrop.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/PState_Draw.h"
#include "board/ScriptedDraw.h"
#include "board/SelectionLine.h"
#include "board/Slot.h"
#include "board/TurnScript.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/system/Settings.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "framework/screens/UIManager.h"
#include "framework/states/AppStates.h"
#include "framework/states/GameState.h"
#include "framework/states/MDebug.h"
#include "progress/PlayerData.h"
#include "screens/MessageBoxUI.h"
#include "screens/SettingUI.h"
#include "screens/SettlementUI.h"
#include "screens/GameUI.h"
#include "screens/InnUI.h"
#include "tutorial/GuideDataBase.h"
#include "tutorial/GuideLineID.h"
#include "tutorial/GuideLineManager.h"
#include "tutorial/GuideManager.h"
#include "tutorial/GuideUI.h"
#include "tutorial/GuideLineBase.h"
#include "tutorial/GuideLineShaderController.h"
#include "tutorial/GuideLockDelay.h"
#include "tutorial/MainLineGuideUI.h"

namespace Autoplay {

namespace {

using GameLogic::LevelControl;
using GameLogic::LevelManager;
using GameLogic::TurnScript;
using T = engine::PlatformEvent::Type;
using State = engine::InputScript::CommandState;

LevelControl* Ctrl() { return LevelManager::Instance().LvCtrl_Current(); }

bool InLevelState(const LevelControl* ctrl, GameLogic::ETrans_LvState state) {
    return ctrl && ctrl->HasLevelState() && ctrl->CurLevelState() == state;
}

engine::GameObject* Child(const char* screen, const char* child) {
    UIManager& ui = UIManager::Instance();
    if (!ui.IsTheUIShowing(screen)) return nullptr;
    engine::GameObject* view = ui.GetView(screen);
    engine::GameObject* object = view ? view->Find(child) : nullptr;
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

bool Showing(const char* screen) { return UIManager::Instance().IsTheUIShowing(screen); }

std::string MessageBoxText() {
    engine::GameObject* content = Child(MessageBoxUI::NAME, "BG/Content");
    const auto* text = content ? content->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

}  // namespace

GuideTap ChooseGuideTap(bool stepShown, bool locked, bool hasTarget, bool lit, bool onlyBackdrop) {
    if (!stepShown) return GuideTap::None;
    if (locked) return GuideTap::Wait;  // the touch would land on the lock
    if (!hasTarget || onlyBackdrop) return GuideTap::Backdrop;
    return lit ? GuideTap::Target : GuideTap::Wait;  // a step lights its control after a delay
}

Autoplayer::Autoplayer(AutoplayOptions options) : options_(std::move(options)) {
    if (Road()) phase_ = Phase::Road;
}

bool Autoplayer::Open(std::string* error) {
    if (!table_.Open(options_.tableFile, error)) return false;
    const std::string header = "# Recorded by --autoplay; replay without it: puzzlebattle " + options_.replayHint + " --input FILE\n";
    return recorder_.Open(options_.recordFile, header, error);
}

void Autoplayer::Attach() {
    LevelManager::Instance().OnLevelStart.push_back(
        Extend::Event::Callback<int>([this](int id) { OnLevelStart(id); }).Under(life_.Life()));
}

void Autoplayer::OnLevelStart(int) {
    PlayerData* player = PlayerData::Instance();
    if (!player || Road()) return;  // the road is a new player: nothing written
    if (!guideWritten_) {
        // As the test data's guide reset: the main-line guides are done and lead nowhere.
        guideWritten_ = true;
        player->SetCurMainLineGuideID(static_cast<int>(GuideLineID::End));
        GuideLineManager::Instance().curGuideLineID = GuideLineID::End;
        player->SaveSoon();
    }
    if (player->HP() != 3) player->ChangeHP(3 - player->HP());
}

void Autoplayer::Record(uint64_t frame, const std::vector<engine::PlatformEvent>& events) { recorder_.Record(frame, events); }

bool Autoplayer::TapObject(engine::GameObject* object) {
    if (!object || pendingUp_ || frame_ < nextTapFrame_) return false;
    std::optional<engine::Vector2> p = engine::RectTransformUtility::ScreenCenterOf(*object);
    if (!p) return false;
    const float x = p->x, y = static_cast<float>(engine::Screen::Height()) - p->y;  // window pixels, y down
    events_->push_back({T::PointerDown, x, y, 0});
    pendingUp_ = engine::PlatformEvent{T::PointerUp, x, y, 0};
    upFrame_ = frame_ + kTapFrames;
    nextTapFrame_ = frame_ + kTapFrames + 1;
    return true;
}

bool Autoplayer::Tap(const char* screen, const char* child) { return TapObject(Child(screen, child)); }

bool Autoplayer::OverlayAsks() const {
    UIManager& ui = UIManager::Instance();
    if (!ui.IsTheUIShowing(GuideUI::NAME)) return false;
    const auto* overlay = dynamic_cast<GuideUI*>(ui.GetUIByName(GuideUI::NAME));
    // A dialogue without a mask that leaves drawing on waits for nothing (the fight goes on).
    return overlay && (overlay->IsMaskShown() || (!overlay->DialogueText().empty() && !GameLogic::SelectionLine::Instance().IsActive()));
}

bool Autoplayer::TapOverlay() {
    // The mask takes the tap; a dialogue without one closes on any touch (its bubble's).
    return Tap(GuideUI::NAME, kMask) || Tap(GuideUI::NAME, kDialogue);
}

// The attack judges of the in-level tutorial, by script and step (the steps that wait on one). A
// count judge says "enough, fight now" when the path reaches its count: a player who follows
// the tip fights with exactly that many (level 1's gem then lies on the hero's road).
GameLogic::AutoplayCondition Autoplayer::JudgeCondition() const {
    const Guide::GuideDataBase* guide = GuideManager::Instance().CurGuide();
    if (!guide || !guide->IsRunning()) return {};
    struct Judge {
        const char* script;
        int step;
        GameLogic::AutoplayCondition condition;
    };
    static const Judge kJudges[] = {{"GuideLv1", 5, {7, 7, false, true}}, {"GuideLv1", 10, {10, 10, false, true}}, {"GuideLv1", 16, {0, 0, true}}};
    for (const Judge& j : kJudges)
        if (guide->Name() == j.script && guide->CurrentStep() == j.step) return j.condition;
    return {};
}

Path Autoplayer::LinePath() const {
    Path path;
    for (const GameLogic::Slot* s : GameLogic::SelectionLine::Instance().SlotList()) path.push_back(s->Index);
    return path;
}

std::string Autoplayer::Cells(const Path& path, std::size_t from) const {
    std::string text;
    for (std::size_t i = from; i < path.size(); ++i)
        text += (text.empty() ? "" : " ") + std::to_string(path[i].x) + "," + std::to_string(path[i].y);
    return text;
}

void Autoplayer::Frame(uint64_t frame, std::vector<engine::PlatformEvent>& events) {
    frame_ = frame;
    events_ = &events;
    if (pendingUp_ && frame >= upFrame_) {
        events.push_back(*pendingUp_);
        pendingUp_.reset();
    }
    ++phaseFrames_;
    CheckSavesFrame();
    switch (phase_) {
        case Phase::WaitLevel: {
            const int want = options_.levels[levelIndex_];
            if (CurrentLevel() == want) return BeginLevel();
            // A level that cannot start sends the game back to the menu.
            if (phaseFrames_ > 120 && GameState::CurStateName() == MenuState::NAME) {
                MDebug::LogError("autoplay: level " + std::to_string(want) + " did not start");
                pendingResult_ = "failed";
                EndLevel("failed");
            }
            return;
        }
        case Phase::Play: return PlayFrame();
        case Phase::Leave: return LeaveFrame();
        case Phase::Result: return ResultFrame();
        case Phase::Road: return RoadFrame();
        case Phase::Home:
            // Back on the menu: the level start, as --level starts a level.
            if (GameState::CurStateName() == MenuState::NAME && phaseFrames_ > 30) {
                StartNext();
            } else if (GameState::CurStateName() != MenuState::NAME && phaseFrames_ % kRetapFrames == 0) {
                Tap(SettlementUI::NAME, kHome);
            }
            return;
        case Phase::Done:
            // --until-level: the won level's settlement shows before the quit.
            if (untilReached_ && quitIn_ == 30 && !UIManager::Instance().IsTheUIShowing(SettlementUI::NAME) && phaseFrames_ < 600) return;
            if (checkLevel_ > 0) return;  // its save is checked first
            if (quitIn_ > 0 && --quitIn_ == 0) events.push_back({T::Quit});
            return;
    }
}

int Autoplayer::CurrentLevel() const {
    LevelControl* ctrl = Ctrl();
    if (GameState::CurStateName() == FightState::NAME && ctrl && ctrl->HasLevelState() && !TurnScript::HasResult(ctrl) &&
        (InLevelState(ctrl, GameLogic::ETrans_LvState::Start) || InLevelState(ctrl, GameLogic::ETrans_LvState::Play)))
        return LevelManager::Instance().CurLevelID;
    return 0;
}

void Autoplayer::BeginLevel() {
    phase_ = Phase::Play;
    phaseFrames_ = 0;
    steps_ = 0;
    lastRound_ = 0;
    roundFrames_ = 0;
    candidateRound_ = -1;
    turn_ = Turn::Idle;
}

void Autoplayer::PlayFrame() {
    LevelControl* ctrl = Ctrl();
    if (!ctrl || !ctrl->HasLevelState()) return;
    // A main-line guide step in the level (the weapon's): its lit control first.
    if (Road() && !TurnScript::HasResult(ctrl) && GuideFrame()) return;
    if (ctrl->RoundNum != lastRound_) {
        lastRound_ = ctrl->RoundNum;
        roundFrames_ = 0;
    }
    if (TurnScript::HasResult(ctrl)) {
        EndLevel(ctrl->CurLevelState() == GameLogic::ETrans_LvState::Success ? "success" : "failed");
        return;
    }
    if (OverlayAsks()) {
        // A tutorial dialogue or tip: the tap it asks for, on its mask.
        if (phaseFrames_ % 6 == 0) TapOverlay();
        return;
    }
    if (InLevelState(ctrl, GameLogic::ETrans_LvState::Start)) {
        if (phaseFrames_ % 30 == 1) Tap(GameUI::NAME, kBanner);
        return;
    }
    if (!InLevelState(ctrl, GameLogic::ETrans_LvState::Play)) return;
    if (++roundFrames_ > kStallFrames) {
        MDebug::LogWarning("autoplay: level " + std::to_string(LevelManager::Instance().CurLevelID) + " round " +
                           std::to_string(ctrl->RoundNum) + " is stuck; leaving it");
        phase_ = Phase::Leave;
        phaseFrames_ = 0;
        return;
    }
    TurnFrame();
}

void Autoplayer::TurnFrame() {
    LevelControl& ctrl = *Ctrl();
    const bool drawing = TurnScript::IsDrawing(&ctrl);
    switch (turn_) {
        case Turn::Idle: {
            if (!drawing) {
                still_ = 0;
                return;
            }
            if (ctrl.RoundNum > options_.maxRounds) {
                phase_ = Phase::Leave;
                phaseFrames_ = 0;
                return;
            }
            still_ = GameLogic::TurnProbe::BoardIsStill(ctrl) ? still_ + 1 : 0;
            if (still_ < 2) return;
            still_ = 0;
            if (candidateRound_ != ctrl.RoundNum) {
                candidateRound_ = ctrl.RoundNum;
                candidates_ = GameLogic::AutoplayChoice::Ranked(ctrl, JudgeCondition(), kCandidates);
                candidate_ = 0;
            }
            if (candidate_ >= candidates_.size()) {
                // No path (or every one refused): the fight button alone asks to skip the round.
                if (candidates_.empty()) MDebug::Log("autoplay: round " + std::to_string(ctrl.RoundNum) + " has no path, asks to skip it");
                if (LinePath().size() > 1) {
                    drawCells_ = Cells(Path{LinePath().front()}, 0);  // a tap on the hero cuts the line back
                    drawRunning_ = true;
                    turn_ = Turn::Drawing;
                    return;
                }
                if (Tap(GameUI::NAME, kFight)) {
                    turn_ = Turn::Skipping;
                    phaseFrames_ = 0;
                }
                return;
            }
            const Path& path = candidates_[candidate_];
            MDebug::Log("autoplay: round " + std::to_string(ctrl.RoundNum) + " draws " + Cells(path, 0));
            drawsThisCandidate_ = 0;
            drawRunning_ = false;
            turn_ = Turn::Drawing;
            phaseFrames_ = 0;
            [[fallthrough]];
        }
        case Turn::Drawing: {
            if (!drawing) {
                turn_ = Turn::Idle;
                return;
            }
            if (drawRunning_) {
                if (GameLogic::ScriptedDraw::Run(drawCells_) == State::Done) drawRunning_ = false;
                return;
            }
            const bool skipping = candidate_ >= candidates_.size();
            const Path target = skipping ? Path{LinePath().front()} : candidates_[candidate_];
            const Path line = LinePath();
            if (line == target || (skipping && line.size() <= 1)) {
                if (Tap(GameUI::NAME, kFight)) {
                    turn_ = skipping ? Turn::Skipping : Turn::Fought;
                    phaseFrames_ = 0;
                }
                return;
            }
            if (!GameLogic::TurnProbe::CanDraw()) return;  // frozen by a tip: the overlay's tap comes first
            if (++drawsThisCandidate_ > 6) {
                MDebug::LogWarning("autoplay: the path " + Cells(target, 0) + " does not join; the next one");
                ++candidate_;
                turn_ = Turn::Idle;
                still_ = 2;
                return;
            }
            // Go on from the last point when the line so far is the path's beginning.
            const bool prefix = line.size() > 1 && line.size() < target.size() && std::equal(line.begin(), line.end(), target.begin());
            drawCells_ = Cells(target, prefix ? line.size() - 1 : 0);
            drawRunning_ = true;
            if (GameLogic::ScriptedDraw::Run(drawCells_) == State::Done) drawRunning_ = false;
            return;
        }
        case Turn::Fought:
            if (!drawing) {
                steps_ += static_cast<int>(candidates_[candidate_].size()) - 1;
                turn_ = Turn::Idle;
            } else if (phaseFrames_ > 60) {
                // The fight was refused (a tutorial judge): the next candidate.
                ++candidate_;
                turn_ = Turn::Idle;
                still_ = 2;
            }
            return;
        case Turn::Skipping:
            if (!drawing) {
                turn_ = Turn::Idle;
                return;
            }
            if (MessageBoxText() == GameLogic::PState_Draw::kSkipRoundText) {
                Tap(MessageBoxUI::NAME, kYes);
            } else if (!MessageBoxText().empty() && phaseFrames_ % kRetapFrames == 0) {
                Tap(MessageBoxUI::NAME, kYes);  // a box that offers no skip: closed; the stall guard ends the level
            }
            return;
    }
}

void Autoplayer::LeaveFrame() {
    LevelControl* ctrl = Ctrl();
    if (TurnScript::HasResult(ctrl)) {
        EndLevel(ctrl->CurLevelState() == GameLogic::ETrans_LvState::Success ? "success" : "failed");
        return;
    }
    if (GameState::CurStateName() == MenuState::NAME) {
        EndLevel("timeout");
        return;
    }
    if (Road() && phaseFrames_ > kLeaveFrames) {
        // A new player's first levels keep the settings button greyed: no way out, no retry.
        MDebug::LogError("autoplay: level " + std::to_string(roadLevel_) + " cannot be left (the settings screen does not open)");
        EndLevel("timeout", true);
        return;
    }
    if (phaseFrames_ % kRetapFrames != 1) return;
    if (UIManager::Instance().IsTheUIShowing(SettingUI::NAME)) Tap(SettingUI::NAME, kQuit);
    else if (OverlayAsks()) TapOverlay();
    else Tap(GameUI::NAME, kSetting);
}

void Autoplayer::EndLevel(const std::string& result, bool final) {
    PlayerData* player = PlayerData::Instance();
    AutoplayRow row;
    row.level = Road() ? roadLevel_ : options_.levels[levelIndex_];
    row.rounds = lastRound_;  // the level's own count is gone once it is left
    row.hearts = player ? player->HP() : 0;
    row.steps = steps_;
    row.result = result;
    if (phase_ == Phase::WaitLevel) row.rounds = 0, row.steps = 0;
    phaseFrames_ = 0;
    if (options_.checkSaves) checkLevel_ = row.level, checkIn_ = kCheckFrames, checkWon_ = result == "success", checkSaved_ = false;
    if (Road()) {
        // The road: a lost level is played again; its row says how many tries it took.
        row.tries = tries_;
        lastResult_ = result;
        phase_ = Phase::Road;
        if (result != "success" && tries_ < kTries && !final) {
            MDebug::LogWarning("autoplay: level " + std::to_string(row.level) + " " + result + " (try " + std::to_string(tries_) + " of " +
                               std::to_string(kTries) + "); again");
            return;
        }
        table_.Add(row);
        if (result != "success")
            return EndRoad("autoplay: level " + std::to_string(row.level) + " not won (" + result + ", try " + std::to_string(tries_) + " of " +
                           std::to_string(kTries) + "); the road ends");
        untilReached_ = row.level == options_.untilLevel;
        if (untilReached_ || row.level >= kLastLevel) {
            roadEnded_ = true;
            EndRoad("");
        }
        return;
    }
    table_.Add(row);
    untilReached_ = result == "success" && row.level == options_.untilLevel;
    const bool last = levelIndex_ + 1 >= options_.levels.size() || untilReached_;
    if (last) {
        phase_ = Phase::Done;
        quitIn_ = 30;
        return;
    }
    if (result == "success") phase_ = Phase::Result;
    else if (GameState::CurStateName() == MenuState::NAME) StartNext();
    else phase_ = Phase::Home;
}

void Autoplayer::ResultFrame() {
    // The settlement's next button, until the next level has started.
    LevelControl* ctrl = Ctrl();
    const int next = options_.levels[levelIndex_ + 1];
    if (ctrl && !TurnScript::HasResult(ctrl) && LevelManager::Instance().CurLevelID == next) {
        ++levelIndex_;
        phase_ = Phase::WaitLevel;
        phaseFrames_ = 0;
        return;
    }
    if (GameState::CurStateName() == MenuState::NAME) {
        // The next level did not start (no layout): its row says so.
        ++levelIndex_;
        phase_ = Phase::WaitLevel;
        phaseFrames_ = 0;
        return;
    }
    if (phaseFrames_ % kRetapFrames == 0) Tap(SettlementUI::NAME, kNext);
}

void Autoplayer::CheckSavesFrame() {
    PlayerData* player = PlayerData::Instance();
    if (checkLevel_ == 0 || !player) return;
    // The level's end saves at the end of a frame: a few frames on, nothing waits to be written.
    checkSaved_ |= player->SavePending();
    if (player->SavePending() || --checkIn_ > 0) return;
    if (!checkWon_ && !checkSaved_) {
        // A level lost with no haul writes nothing (its hearts are kept at the next save).
        MDebug::Log("check-saves: level " + std::to_string(checkLevel_) + ": lost, nothing saved");
        checkLevel_ = 0;
        return;
    }
    const std::vector<std::string> lines = CheckSaves(checkLevel_, *player, engine::Settings::Store());
    for (const std::string& line : lines) MDebug::LogError(line);
    if (lines.empty()) MDebug::Log("check-saves: level " + std::to_string(checkLevel_) + ": the saves read back as the game holds them");
    checkLevel_ = 0;
}

void Autoplayer::EndRoad(const std::string& error) {
    if (!error.empty()) MDebug::LogError(error);
    phase_ = Phase::Done;
    phaseFrames_ = 0;
    quitIn_ = 30;
}

bool Autoplayer::TapNamed(const char* screen, const char* name) {
    UIManager& ui = UIManager::Instance();
    engine::GameObject* view = ui.IsTheUIShowing(screen) ? ui.GetView(screen) : nullptr;
    return view && TapObject(view->FindInTree(name));
}

bool Autoplayer::GuideFrame() {
    if (!Showing(MainLineGuideUI::NAME)) return false;
    const GuideLineBase* guide = MainLineGuideUI::curGuide.Get();
    const GuideLineData* step = guide && guide->GetGameObject()->ActiveInHierarchy() ? guide->CurGuideData() : nullptr;
    const GuideLockDelay* lock = MainLineGuideUI::lockDelay.Get();
    const GuideLineShaderController* shader = MainLineGuideUI::BGShaderControl.Get();
    engine::RectTransform* lit = shader ? shader->Target() : nullptr;
    engine::GameObject* target = lit ? lit->GetGameObject() : nullptr;
    const GuideTap tap = ChooseGuideTap(step != nullptr, lock && lock->GetGameObject()->ActiveInHierarchy(), step && !step->TargetName.empty(),
                                        target && target->ActiveInHierarchy(), shader && shader->RaycastType() == GuideRaycastType::OnlyBG);
    if (tap == GuideTap::None) return false;
    lastGuideFrame_ = frame_;
    if (phaseFrames_ % kRetapFrames != 0) return true;
    if (tap == GuideTap::Target) TapObject(target);
    else if (tap == GuideTap::Backdrop) Tap(MainLineGuideUI::NAME, kBackdrop);
    return true;
}

void Autoplayer::RoadFrame() {
    if (const int level = CurrentLevel(); level > 0) {
        tries_ = level == roadLevel_ && lastResult_ != "success" ? tries_ + 1 : 1;
        roadLevel_ = level;
        if (options_.untilLevel > 0 && level > options_.untilLevel)
            return EndRoad("autoplay: the save is at level " + std::to_string(level) + ", past --until-level " + std::to_string(options_.untilLevel));
        MDebug::Log("autoplay: level " + std::to_string(level) + " try " + std::to_string(tries_));
        return BeginLevel();
    }
    if (phaseFrames_ > kRoadStallFrames) {
        std::string shown;
        for (const std::string& name : UIManager::Instance().ShowingViews()) shown += (shown.empty() ? "" : ", ") + name;
        return EndRoad("autoplay: the road is stuck (no level started in " + std::to_string(kRoadStallFrames) + " frames; showing " + shown + ")");
    }
    if (GuideFrame()) return;
    // A guide's next step may follow what the last one started (a forge, a reward): a pause first.
    const uint64_t quiet = frame_ - lastGuideFrame_;
    if (phaseFrames_ % kRetapFrames != 0 || quiet < kGuideQuietFrames) return;
    PlayerData* player = PlayerData::Instance();
    if (Showing(MessageBoxUI::NAME)) {
        Tap(MessageBoxUI::NAME, kYes);
    } else if (Showing("RewardUI")) {
        Tap("RewardUI", kSure);
    } else if (Showing(SettlementUI::NAME)) {
        // After a win the next level, or home first to heal when hurt and the inn can be paid.
        Tap(SettlementUI::NAME, lastResult_ != "success" ? kHome : HealPays() ? kHomeWon : kNext);
    } else if (quiet < kBuildingQuietFrames && (Showing("InnUI") || Showing("ChestPavilionUI") || Showing("SmithyUI") || Showing("BagUI"))) {
        return;  // a building a guide led into is left by the guide's own close
    } else if (Showing("InnUI")) {
        // Asked to heal: the rest once, then the close.
        if (healing_ && player && player->HP() < InnUI::kMaxHP) Tap("InnUI", kRest);
        else Tap("InnUI", kClose);
        healing_ = false;
    } else if (Showing("ChestPavilionUI") || Showing("SmithyUI")) {
        Tap(Showing("SmithyUI") ? "SmithyUI" : "ChestPavilionUI", kClose);
    } else if (Showing("BagUI")) {
        Tap("BagUI", kBackdrop);
    } else if (Showing("LevelUI")) {
        // The map opens the current level's card; without it, the current place again.
        if (!TapNamed("LevelUI", kPlay) && phaseFrames_ % (kRetapFrames * 5) == 0) Tap("LevelUI", kCurPos);
    } else if (Showing("MenuUI") && GameState::CurStateName() == MenuState::NAME && player) {
        // Hurt: the inn heals when the diamonds pay for it; with no heart left and no way to pay, the road ends.
        if (HealPays()) {
            healing_ = true;
            Tap("MenuUI", kInn);
        } else if (player->HP() <= 0) {
            EndRoad("autoplay: no hearts left and too few diamonds to heal at the inn");
        } else {
            Tap("MenuUI", kMap);
        }
    }
}

bool Autoplayer::HealPays() const {
    PlayerData* player = PlayerData::Instance();
    if (!player || player->HP() >= InnUI::kMaxHP) return false;
    const std::optional<int> cost = InnUI::RestCost(player->HP());
    return cost && player->GetSourceNum(Const::BloodRecover_ConsumeSource) >= *cost;
}

void Autoplayer::StartNext() {
    ++levelIndex_;
    phase_ = Phase::WaitLevel;
    phaseFrames_ = 0;
    LevelManager::Instance().SetLevelIDToStartLevel(GameLogic::ELevelMode::Normal, options_.levels[levelIndex_]);
}

}  // namespace Autoplay
