#pragma once
// The autoplayer: plays levels as a player would, for tests and balancing. It is a user of the
// game, like a test: it reads what a player sees (the board, the path, the level's state, the
// screens, the tutorial's overlay) and acts only through the doors of the input script (taps at
// the centres of screen objects, `draw` touches at slot centres); nothing in the game knows it.
//
// A sweep plays --level N or --levels A-B in one run: the first level starts as --level starts
// it; after a win the settlement's next button starts the next, after a loss or a timeout the
// home button and then the level start. In a level: the banner, then in each player turn (once
// the board is still) the best path of AutoplayChoice that a waiting tutorial judge accepts,
// drawn and fought with the fight button; a refused fight tries the next candidate; no path: the
// fight button alone and the skip box's "确定". Tutorial dialogues get a tap on the overlay's mask.
// A level not won in `maxRounds` rounds is left through the settings screen's quit ("timeout").
//
// Its only writes into the game in a sweep: guide progress End before the first level and 3 hearts
// at each level start (both at LevelManager's level start, before the level draws).
//
// The road (--autoplay without levels) plays a new player's game from wherever the save leaves it
// and writes nothing: a main-line guide step's lit control gets the tap (once the guide's input
// lock lifts), a step without one a tap on its backdrop; otherwise by the screen shown: the menu
// opens the map (or, hurt and able to pay, the inn to heal first), the map's card plays, the
// settlement goes on with next after a win and home after a loss, a message box gets its confirm,
// a reward its sure, the inn, chest pavilion, smithy and bag their close. A level lost or left is
// played again, 3 tries at most; the road ends at --until-level's win or after level 90.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/AutoplayTable.h"
#include "autoplay/InputRecorder.h"
#include "board/AutoplayChoice.h"
#include "board/TurnProbe.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"

namespace engine {
class GameObject;
}

namespace Autoplay {

struct AutoplayOptions {
    std::vector<int> levels;  // in play order; none: the road (a new player's game through the screens)
    int maxRounds = 100;
    std::string tableFile;
    std::string recordFile;
    std::string replayHint;  // the flags a recording replays with, for its header
    int untilLevel = 0;       // quit once this level is won and its settlement shows (0: the last level)
    bool checkSaves = false;  // after each level's save: the files read back and compared with the live state
};

// What the road does with a main-line guide step that shows (read from what the player sees).
enum class GuideTap { None, Wait, Target, Backdrop };
// `stepShown`: a step is up; `locked`: its input lock still covers the screen; `hasTarget`: the
// step names a control to light; `lit`: that control is lit and shows; `onlyBackdrop`: every touch
// goes to the backdrop (the step closes on it).
GuideTap ChooseGuideTap(bool stepShown, bool locked, bool hasTarget, bool lit, bool onlyBackdrop);

using Path = GameLogic::TurnProbe::Path;

class Autoplayer {
public:
    // Paths of the objects it taps, under each screen's view.
    static constexpr const char* kBanner = "LevelNameBG";                // GameUI
    static constexpr const char* kFight = "Content/SelectTip/Fight";     // GameUI
    static constexpr const char* kSetting = "Content/GoalGroup/Setting"; // GameUI
    static constexpr const char* kQuit = "Bg/Quit";                      // SettingUI
    static constexpr const char* kNext = "Content/Success/BtnSuccess/BtnSuccess/Next";  // SettlementUI
    static constexpr const char* kHome = "Content/Failed/Btn/HomeFail";                 // SettlementUI
    static constexpr const char* kMask = "Mask";                         // GuideUI
    static constexpr const char* kDialogue = "DialogueRoot";             // GuideUI
    static constexpr const char* kYes = "BG/Btn/Yes";                    // MessageBoxUI
    static constexpr const char* kHomeWon = "Content/Success/BtnSuccess/BtnSuccess/HomeSuccess";  // SettlementUI
    static constexpr const char* kMap = "Content/Level";                 // MenuUI
    static constexpr const char* kInn = "Btm/Inn";                       // MenuUI
    static constexpr const char* kRest = "Content/BGTop/Rest";           // InnUI
    static constexpr const char* kClose = "Content/BGBtm/Close";         // InnUI, ChestPavilionUI, SmithyUI, LevelUI
    static constexpr const char* kPlay = "BtnPlay";                      // LevelUI, on the current level's card
    static constexpr const char* kCurPos = "Content/Level/CurPos";       // LevelUI
    static constexpr const char* kSure = "Content/Board/Btn/Sure";       // RewardUI
    static constexpr const char* kBackdrop = "BGMask";                   // MainLineGuideUI, BagUI
    // The road: tries of a level at most; the last level; frames without a level start before it
    // gives up (a screen it cannot leave).
    static constexpr int kTries = 3, kLastLevel = 90, kRoadStallFrames = 3600;
    // Frames after the last guide step seen before the road acts on a screen, and before it closes
    // a building (the smithy's forge shows the next step about 3 s after the tap).
    static constexpr int kGuideQuietFrames = 60, kBuildingQuietFrames = 300;
    // Frames the road tries to leave a level (--max-rounds, a stuck turn) before it gives up.
    static constexpr int kLeaveFrames = 600;
    // Candidates tried in a turn when the fight is refused.
    static constexpr std::size_t kCandidates = 8;
    // Frames a tap's finger stays down; frames between two taps on the same thing.
    static constexpr int kTapFrames = 2, kRetapFrames = 20;
    // Frames of a level without a new round before it is left as a timeout (a stuck turn).
    static constexpr int kStallFrames = 6000;
    // Frames after a level's end before --check-saves reads the files back (its saves are written).
    static constexpr int kCheckFrames = 5;

    explicit Autoplayer(AutoplayOptions options);
    // The table and the recording; false with `error` when either cannot be written.
    bool Open(std::string* error);
    // After the game started: listens to the level starts.
    void Attach();

    // Once per frame before the game takes its events: this frame's taps go into `events`,
    // draws into the scripted draw's queue. At the end it adds the quit.
    void Frame(uint64_t frame, std::vector<engine::PlatformEvent>& events);
    // The frame's events as the game takes them (for --record-input).
    void Record(uint64_t frame, const std::vector<engine::PlatformEvent>& events);

    bool Finished() const { return phase_ == Phase::Done; }
    bool Road() const { return options_.levels.empty(); }
    bool AllSucceeded() const {
        if (Road()) return table_.AllSucceeded() && roadEnded_;
        return table_.AllSucceeded() && (untilReached_ || table_.Rows().size() == options_.levels.size());
    }
    const AutoplayTable& Table() const { return table_; }
    nlohmann::json Report() const { return table_.Report(); }

private:
    enum class Phase { WaitLevel, Play, Leave, Result, Home, Road, Done };
    enum class Turn { Idle, Drawing, Fought, Skipping };

    void OnLevelStart(int levelId);
    void PlayFrame();
    void TurnFrame();
    void LeaveFrame();
    void ResultFrame();
    // The level's row (`final`: on the road, no retry).
    void EndLevel(const std::string& result, bool final = false);
    void StartNext();
    void BeginLevel();
    // The road between levels: guide steps, then the screen shown; a started level is played.
    void RoadFrame();
    // A main-line guide step: its lit control or its backdrop tapped; true while a step shows.
    bool GuideFrame();
    // The road ends (an error line when `error` is not empty): the quit 30 frames later.
    void EndRoad(const std::string& error);
    // A tap on the first showing object named `name` under the screen's view.
    bool TapNamed(const char* screen, const char* name);
    int CurrentLevel() const;
    // Hurt, and the diamonds pay for the inn's rest.
    bool HealPays() const;
    // --check-saves: once the level's save is on disk, every difference is an error line.
    void CheckSavesFrame();
    // A tap at the centre of `child` under the screen's view, when it shows and no tap is in flight.
    bool Tap(const char* screen, const char* child);
    bool TapObject(engine::GameObject* object);
    bool OverlayAsks() const;
    bool TapOverlay();
    GameLogic::AutoplayCondition JudgeCondition() const;
    Path LinePath() const;
    std::string Cells(const Path& path, std::size_t from) const;

    AutoplayOptions options_;
    AutoplayTable table_;
    InputRecorder recorder_;
    engine::Lifetime life_;
    Phase phase_ = Phase::WaitLevel;
    Turn turn_ = Turn::Idle;
    std::size_t levelIndex_ = 0;
    bool guideWritten_ = false;
    uint64_t frame_ = 0;
    std::vector<engine::PlatformEvent>* events_ = nullptr;
    // The tap in flight: its release and the frame after which the next tap may go.
    std::optional<engine::PlatformEvent> pendingUp_;
    uint64_t upFrame_ = 0, nextTapFrame_ = 0;
    int phaseFrames_ = 0;  // frames in the current phase or turn step
    int still_ = 0;
    int steps_ = 0;
    int lastRound_ = 0, roundFrames_ = 0;
    int candidateRound_ = -1;
    std::vector<Path> candidates_;
    std::size_t candidate_ = 0;
    bool drawRunning_ = false;
    int drawsThisCandidate_ = 0;
    std::string drawCells_;
    std::string pendingResult_;
    int quitIn_ = -1;
    bool untilReached_ = false;  // --until-level's level was won: the settlement, then the quit
    int checkLevel_ = 0, checkIn_ = 0;  // --check-saves: the level whose save is checked, frames until then
    bool checkWon_ = false, checkSaved_ = false;  // --check-saves: that level was won; a save was seen since its end
    // The road: the level played and its try, the last level's result, a heal asked at the inn.
    int roadLevel_ = 0, tries_ = 0;
    std::string lastResult_;
    bool healing_ = false;
    uint64_t lastGuideFrame_ = 0;
    bool roadEnded_ = false;  // --until-level's level or the last level won
};

}  // namespace Autoplay
