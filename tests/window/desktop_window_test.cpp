// The game on a real X11 desktop: under Xvfb it opens its window with the hardware-path renderer,
// and real pointer events (xdotool; the mouse is the finger) tap the main menu's level button,
// the level map's card for level 3 and its play button, the level's banner, draw a path through
// the board's cells (press, move, release) and press fight. The window's own screenshots are
// checked by their pixels at each step, the run report by its fields. Skipped without Xvfb or
// xdotool (scripts/setup installs both).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "board/LevelBoard.h"
#include "board/LevelControl.h"
#include "board/LevelManager.h"
#include "board/BoardCamera.h"
#include "board/Slot.h"
#include "board/TurnProbe.h"
#include "board/TurnScript.h"
#include "support/ChildProcess.h"
#include "support/ReturningPlayer.h"
#include "engine/render/Camera.h"
#include "engine/system/Clock.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "support/LevelGameRun.h"
#include "support/RunApp.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kClock = "2025-01-01T10:00:00";
constexpr const char* kGameUI = "/UIRoot/BottomCanvas/GameUI/";
// The colours looked for: the menu's background, the green buttons (menu, card), the map's
// ground, the fight button idle and lit, the empty board and the hero.
constexpr uint32_t kMenuBg = 0x35506B, kGreenButton = 0x3FAE5A, kForest = 0x3F7A4C, kFightIdle = 0xC62828, kFightLit = 0xFF7043,
                   kBoard = 0x1B4E2C, kHero = 0x3A7BD5;
constexpr int kShotEvery = 10;       // frames between the window's screenshots
constexpr int kFrameCap = 60 * 150;  // the run's end at the latest (real time, about 60 frames a second)

struct Point {
    int x = 0, y = 0;
};

// Where a player touches level 3 at its first draw, in window pixels (y down), found in the
// game's own scene in this process on the same seeds and clock: the banner, a path of up to
// four targets from the hero (the longest the turn allows; cells hero first) and the fight button.
struct LevelTouches {
    Point banner, fight;
    std::vector<NodeIndex> path;
    std::vector<Point> cells;
};

std::optional<Point> ObjectPoint(engine::Scene& scene, const std::string& path) {
    float x = 0, y = 0;
    if (!GameEntry::ScreenPointOf(scene, path, x, y)) return std::nullopt;
    return Point{static_cast<int>(x + 0.5f), static_cast<int>(y + 0.5f)};
}

std::optional<Point> CellPoint(NodeIndex cell) {
    GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
    GameLogic::BoardCamera* board = GameLogic::LevelManager::Instance().BoardCamera();
    engine::Camera* camera = board ? board->GetCamera() : nullptr;
    const GameLogic::Slot* slot = ctrl && ctrl->LevelBoard ? ctrl->LevelBoard->GetSlot(cell) : nullptr;
    if (!camera || !slot) return std::nullopt;
    const engine::Vector3 p = camera->WorldToScreenPoint(slot->GetTransform()->Position());
    return Point{static_cast<int>(p.x + 0.5f), static_cast<int>(engine::Screen::Height() - p.y + 0.5f)};
}

std::optional<LevelTouches> FindLevelTouches() {
    GameLogic::TurnScript::SeedGenerators(1);
    std::tm start{};
    std::istringstream(kClock) >> std::get_time(&start, "%Y-%m-%dT%H:%M:%S");
    start.tm_isdst = -1;
    engine::ManualClock clock;
    clock.SetWall(std::chrono::system_clock::from_time_t(std::mktime(&start)));
    engine::ScopedClock scope(clock);
    test::GameRun run(3, "window-touches");
    run.Start();
    LevelTouches t;
    auto tick = [&] {
        run.scene.Tick(1.0 / 60);
        clock.Advance(1.0 / 60);
    };
    std::optional<Point> banner;
    for (int i = 0; i < 1200 && !banner; ++i) {
        tick();
        GameLogic::LevelControl* ctrl = GameLogic::LevelManager::Instance().LvCtrl_Current();
        if (ctrl && ctrl->HasLevelState() && ctrl->CurLevelState() == GameLogic::ETrans_LvState::Start)
            banner = ObjectPoint(run.scene, std::string(kGameUI) + "LevelNameBG");
    }
    if (!banner) return std::nullopt;
    t.banner = *banner;
    MessageCenter::SendMessage(MessageID::PLAYER_CLICK_LEVEL_NAME);
    for (int i = 0; i < 1200 && !GameLogic::TurnProbe::CanDraw(); ++i) tick();
    if (!GameLogic::TurnProbe::CanDraw()) return std::nullopt;
    for (const GameLogic::TurnProbe::Path& p : GameLogic::TurnProbe::LegalPaths(4, 20000))
        if (p.size() > t.path.size()) t.path = p;
    if (t.path.size() < 3) return std::nullopt;  // the hero and two targets at least: a real drag
    for (NodeIndex c : t.path) {
        const std::optional<Point> p = CellPoint(c);
        if (!p) return std::nullopt;
        t.cells.push_back(*p);
    }
    const std::optional<Point> fight = ObjectPoint(run.scene, std::string(kGameUI) + "Content/SelectTip/Fight");
    if (!fight) return std::nullopt;
    t.fight = *fight;
    return t;
}

std::string PathText(const LevelTouches& t) {
    std::string out;
    for (size_t i = 0; i < t.path.size(); ++i)
        out += (i ? " " : "") + std::to_string(t.path[i].x) + "," + std::to_string(t.path[i].y) + "@(" + std::to_string(t.cells[i].x) + "," +
               std::to_string(t.cells[i].y) + ")";
    return out;
}

// The X server of the test, on the first free display, killed with the test.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& dir) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_ = std::make_unique<test::ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "800x1100x24", "-nolisten", "tcp"},
            std::vector<std::string>{}, dir / "xvfb.out", dir / "xvfb.err", fds[1]);
        ::close(fds[1]);
        std::string number;
        char c;
        while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    const std::string& Name() const { return name_; }

private:
    std::unique_ptr<test::ChildProcess> server_;
    std::string name_;
};

// xdotool on the test's display; its standard output.
std::string Xdo(const std::string& display, const std::string& args) {
    const std::string cmd = "DISPLAY=" + display + " xdotool " + args + " 2>/dev/null";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        ::pclose(p);
    }
    return out;
}

// The window's screenshots, newest first as they appear.
class Shots {
public:
    explicit Shots(std::filesystem::path dir) : dir_(std::move(dir)) {}
    static std::string Name(int frame) { return "f" + std::to_string(frame) + ".png"; }
    // The first screenshot after the last one looked at that passes `test`, waiting at most
    // `limit`; its frame, or nothing. A file still being written is looked at again.
    std::optional<int> WaitFor(const std::function<bool(const test::Screenshot&)>& test, std::chrono::milliseconds limit,
                               test::ChildProcess& game) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end && game.Running()) {
            int newest = next_;
            while (std::filesystem::exists(dir_ / Name(newest + kShotEvery))) newest += kShotEvery;
            if (newest > next_ && std::filesystem::exists(dir_ / Name(newest))) {
                std::this_thread::sleep_for(30ms);  // let the newest file be written whole
                test::Screenshot shot(dir_ / Name(newest));
                if (shot.s) {
                    next_ = newest;
                    if (test(shot)) return newest;
                }
            }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }
    // Waits until the game has run at least `frames` more frames (its screenshots are the clock:
    // a busy machine runs fewer frames a second, and touches are taken frame by frame); the
    // newest frame, or nothing when the game stopped first.
    std::optional<int> Frames(int frames, test::ChildProcess& game) {
        std::optional<int> at = WaitFor([](const test::Screenshot&) { return true; }, 30s, game);  // the newest frame now
        if (!at) return std::nullopt;
        const int until = *at + frames;
        while (*at < until) {
            at = WaitFor([](const test::Screenshot&) { return true; }, 30s, game);
            if (!at) return std::nullopt;
        }
        return at;
    }
    std::filesystem::path File(int frame) const { return dir_ / Name(frame); }

private:
    std::filesystem::path dir_;
    int next_ = 0;
};

// The centre of the pixels of `rgb` in the box, when there are at least `least` of them.
std::optional<Point> CentreOf(const test::Screenshot& s, int x0, int y0, int x1, int y1, uint32_t rgb, int least) {
    long sx = 0, sy = 0, n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test::Near(s.Rgb(x, y), rgb)) {
                sx += x;
                sy += y;
                ++n;
            }
    if (n < least) return std::nullopt;
    return Point{static_cast<int>(sx / n), static_cast<int>(sy / n)};
}

TEST(DesktopWindow, PointerEventsTapFromTheMenuThroughTheMapIntoLevelThreeDrawAndFight) {
    if (!test::OnPath("Xvfb") || !test::OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup installs them)";

    const std::optional<LevelTouches> touches = FindLevelTouches();
    ASSERT_TRUE(touches) << "level 3's banner, path and fight button were not found in the game's scene";

    test::TempDir dir;
    VirtualDisplay display(dir.path());
    ASSERT_FALSE(display.Name().empty()) << "Xvfb did not start: " << test::Slurp(dir.path() / "xvfb.err");
    const auto data = dir.path() / "data", shots = dir.path() / "shots", report = dir.path() / "report.json";
    test::PrepareReturningPlayer(data, 3);
    ASSERT_FALSE(HasFailure());
    std::filesystem::create_directories(shots);

    std::vector<std::string> args = {PB_APP_PATH, "--data-dir", data.string(), "--report", report.string(), "--seed", "1", "--clock", kClock,
                                     "--frames", std::to_string(kFrameCap)};
    for (int f = kShotEvery; f <= kFrameCap; f += kShotEvery) {
        args.push_back("--screenshot");
        args.push_back(std::to_string(f) + ":" + (shots / Shots::Name(f)).string());
    }
    test::ChildProcess game(args, {"DISPLAY=" + display.Name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"}, dir.path() / "game.out",
                            dir.path() / "game.err");
    ASSERT_TRUE(game.Started());
    const auto err = [&] { return test::Slurp(dir.path() / "game.err"); };

    // The window, 540 x 960, on the X server.
    std::string window;
    for (int i = 0; i < 200 && window.empty() && game.Running(); ++i) {
        window = Xdo(display.Name(), "search --pid " + std::to_string(game.Pid()));
        if (window.empty()) std::this_thread::sleep_for(50ms);
    }
    ASSERT_FALSE(window.empty()) << "no window: " << err();
    window = window.substr(0, window.find('\n'));
    const std::string geometry = Xdo(display.Name(), "getwindowgeometry " + window);
    EXPECT_NE(geometry.find("540x960"), std::string::npos) << geometry;
    const auto tap = [&](Point p) { Xdo(display.Name(), "mousemove --window " + window + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " click 1"); };

    Shots shot(shots);
    // The main menu: its background, the green level button in the middle.
    std::optional<Point> levelButton;
    const auto menu = shot.WaitFor(
        [&](const test::Screenshot& s) {
            levelButton = CentreOf(s, 100, 400, 440, 640, kGreenButton, 8000);
            return s.InBox(0, 200, 540, 400, kMenuBg) > 50000 && levelButton;
        },
        30s, game);
    ASSERT_TRUE(menu) << "no menu on the window: " << err();
    tap(*levelButton);

    // The level map: the first chapter's ground and the current level's card with its green play
    // button.
    std::optional<Point> play;
    const auto map = shot.WaitFor(
        [&](const test::Screenshot& s) {
            play = CentreOf(s, 0, 300, 540, 900, kGreenButton, 2000);
            return s.InBox(0, 0, 540, 300, kForest) > 10000 && play;
        },
        20s, game);
    ASSERT_TRUE(map) << "the level button did not open the map: " << err();
    tap(*play);

    // Level 3: the map is gone; the HUD's idle fight button.
    const auto level = shot.WaitFor(
        [&](const test::Screenshot& s) {
            return s.InBox(0, 0, 540, 300, kForest) < 1000 && s.Around(touches->fight.x, touches->fight.y, 25, kFightIdle) > 800;
        },
        20s, game);
    ASSERT_TRUE(level) << "the play button did not start the level: " << err();
    // The banner's tap starts the first round: the hero on its cell, a piece on each cell of the
    // path. The banner comes in first; on a slow machine a tap may come before it takes taps.
    const auto boardFilled = [&](const test::Screenshot& s) {
        if (s.Around(touches->cells[0].x, touches->cells[0].y, 8, kHero) < 60) return false;
        for (size_t i = 1; i < touches->cells.size(); ++i)
            if (s.Around(touches->cells[i].x, touches->cells[i].y, 6, kBoard, 10) > 20) return false;
        return true;
    };
    std::optional<int> filled;
    for (int attempt = 0; attempt < 4 && !filled; ++attempt) {
        ASSERT_TRUE(shot.Frames(60, game));
        tap(touches->banner);
        filled = shot.WaitFor(boardFilled, 8s, game);
    }
    ASSERT_TRUE(filled) << "the banner's tap did not start the first round: " << err();
    ASSERT_TRUE(shot.Frames(60, game));  // everything landed, the turn takes touches

    // The path: press on the hero, move through each cell, release, each a few frames apart.
    const auto at = [&](Point p) { return " " + std::to_string(p.x) + " " + std::to_string(p.y); };
    Xdo(display.Name(), "mousemove --window " + window + at(touches->cells[0]) + " mousedown 1");
    ASSERT_TRUE(shot.Frames(10, game));
    for (size_t i = 1; i < touches->cells.size(); ++i) {
        Xdo(display.Name(), "mousemove --window " + window + at(touches->cells[i]));
        ASSERT_TRUE(shot.Frames(10, game));
    }
    Xdo(display.Name(), "mouseup 1");
    const auto drawn =
        shot.WaitFor([&](const test::Screenshot& s) { return s.Around(touches->fight.x, touches->fight.y, 25, kFightLit) > 800; }, 10s, game);
    ASSERT_TRUE(drawn) << "the drag drew no path (" << PathText(*touches) << "): " << err();

    // Fight: the button goes back to idle as the hero sets off; then the round plays out.
    tap(touches->fight);
    const auto fought =
        shot.WaitFor([&](const test::Screenshot& s) { return s.Around(touches->fight.x, touches->fight.y, 25, kFightIdle) > 800; }, 10s, game);
    ASSERT_TRUE(fought) << "the fight button was not taken: " << err();
    const auto after = shot.Frames(300, game);
    ASSERT_TRUE(after);

    // Closed the way a desktop closes it (SDL turns the signal into its quit event): the report.
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.WaitFor(30s));
    ASSERT_EQ(game.ExitCode(), 0) << err();
    EXPECT_NE(err().find("window opened on the video driver x11"), std::string::npos) << err();
    EXPECT_NE(err().find("[log] renderer "), std::string::npos) << err();
    EXPECT_EQ(err().find("(software)"), std::string::npos) << "not the hardware-path renderer: " << err();
    EXPECT_EQ(err().find("no hardware renderer"), std::string::npos) << err();
    const nlohmann::json r = nlohmann::json::parse(test::Slurp(report), nullptr, false);
    ASSERT_TRUE(r.is_object());
    EXPECT_TRUE(r["log"]["errors"].empty()) << r["log"].dump(1);
    EXPECT_EQ(r["state"], "FightState");
    for (const char* screen : {"MenuUI", "LevelUI", "GameUI"})
        EXPECT_NE(std::find(r["screensShown"].begin(), r["screensShown"].end(), screen), r["screensShown"].end()) << screen;
    ASSERT_TRUE(r["level"].is_object()) << r.dump(1);
    EXPECT_EQ(r["level"]["id"], 3);
    EXPECT_GE(r["level"]["round"].get<int>(), 2) << "the fight ended the first round";
    // The hero walked the whole path: the next path starts where it ended; goblins on it fell.
    const NodeIndex end = touches->path.back();
    EXPECT_EQ(r["level"]["path"], nlohmann::json::array({{end.x, end.y}})) << r["level"].dump() << "; drawn " << PathText(*touches);
    EXPECT_GE(r["level"]["goal"]["count"].get<int>(), 1) << r["level"].dump();
    EXPECT_EQ(r["level"]["hearts"], 3);

    // The fight on the window: the board and the goal count after it differ from the drawn path's.
    test::Screenshot afterDraw(shot.File(*drawn)), afterFight(shot.File(*after));
    ASSERT_TRUE(afterDraw.s && afterFight.s);
    int changed = 0;
    for (int y = 0; y < 960; y += 4)
        for (int x = 0; x < 540; x += 4) changed += afterDraw.Rgb(x, y) != afterFight.Rgb(x, y) ? 1 : 0;
    EXPECT_GT(changed, 500) << "the board changed with the fight";
}

}  // namespace
