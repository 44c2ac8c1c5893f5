// The game's executable: parses the command line, opens the window (or runs headless), builds the
// one scene and runs the frame loop until the window closes, the frame limit is reached or the
// game asks to quit. Quitting always goes through the same path (the quit event to every
// component, then the report).
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "autoplay/Autoplayer.h"
#include "engine/core/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/InputScript.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/system/Clock.h"
#include "engine/system/CrashReporter.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "framework/states/GameEntry.h"
#include "board/ScriptedDraw.h"
#include "board/TurnScript.h"
#include "platform/PlatformMessages.h"

using namespace engine;

namespace {

std::filesystem::path ContentDir() {
    if (const char* env = std::getenv("PB_CONTENT_DIR"); env && *env) return env;
    return PB_CONTENT_DIR;
}

int Fail(int code, const std::string& message) {
    std::fprintf(stderr, "puzzlebattle: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), &error);
    if (!parsed) {
        std::fprintf(stderr, "puzzlebattle: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
        return 2;
    }
    const CommandLine& cl = *parsed;
    if (cl.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }

    // Warning- and error-level lines of the run, for the report.
    nlohmann::json logErrors = nlohmann::json::array(), logWarnings = nlohmann::json::array();
    struct SinkGuard {
        int id;
        ~SinkGuard() { Log::RemoveSink(id); }
    } logSink{Log::AddSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) logErrors.push_back(std::string(text));
        else if (level == LogLevel::Warning) logWarnings.push_back(std::string(text));
    })};

    if (!cl.dataDir.empty()) Paths::SetPersistentDataPath(cl.dataDir);
    if (!Paths::EnsurePersistentDataPath(&error)) return Fail(3, error);
    Paths::SetContentPath(ContentDir());

    std::optional<InputScript> script;
    if (!cl.inputFile.empty()) {
        script = InputScript::Load(cl.inputFile, &error);
        if (!script) return Fail(2, error);
        if (const int line = script->FirstTouchLine(); cl.autoplay && line > 0)
            return Fail(2, "--input line " + std::to_string(line) + " touches the game beside --autoplay (only pause, resume, back, message, quit)");
    }
    // --autoplay: the levels to play, the table and the recording (opened before anything runs).
    std::unique_ptr<Autoplay::Autoplayer> autoplayer;
    if (cl.autoplay) {
        Autoplay::AutoplayOptions ap;
        const int from = cl.levelsFrom > 0 ? cl.levelsFrom : cl.level, to = cl.levelsFrom > 0 ? cl.levelsTo : cl.level;
        for (int id = from; from > 0 && id <= to; ++id) ap.levels.push_back(id);
        ap.maxRounds = cl.maxRounds;
        ap.tableFile = cl.tableFile;
        ap.recordFile = cl.recordInputFile;
        ap.untilLevel = cl.untilLevel;
        ap.checkSaves = cl.checkSaves;
        const bool road = ap.levels.empty();  // no levels: the road
        ap.replayHint = "--headless" + (road ? std::string() : " --level " + std::to_string(from)) + (cl.seed ? " --seed " + std::to_string(*cl.seed) : std::string()) +
                        " (and the same --clock)";
        autoplayer = std::make_unique<Autoplay::Autoplayer>(std::move(ap));
        if (!autoplayer->Open(&error)) return Fail(5, error);
    }

    PlatformConfig config;
    config.headless = cl.headless;
    config.videoDriver = cl.videoDriver;
    std::unique_ptr<IPlatform> platform = CreatePlatform(config, &error);
    if (!platform) return Fail(4, error);

    Screen::SetSize(platform->Width(), platform->Height());
    RenderConfig renderConfig;
    renderConfig.width = platform->Width();
    renderConfig.height = platform->Height();
    std::unique_ptr<RenderSystem> renderer = RenderSystem::Create(*platform, renderConfig, &error);
    if (!renderer) return Fail(4, error);

    const double fixedDt = cl.fixedDt > 0 ? cl.fixedDt : (cl.headless ? 1.0 / 60.0 : 0.0);
    Time::Reset();
    Application::Reset();
    AudioConfig audioConfig;
    audioConfig.headless = cl.headless;
    AudioSystem audio(CreateAudioBackend(audioConfig));  // before the scene: it outlives the sources
    Scene scene;
    // Headless there are no pixels and nothing reads the null backend's calls: the frames are not
    // drawn (the render walk was most of a headless frame's time).
    if (!cl.headless) renderer->Attach(scene);
    audio.Attach(scene);
    // --seed and --clock: nothing that decides the run draws from the machine's randomness or
    // reads its wall clock; the clock's monotonic time steps with the frames too (the loaders'
    // time budget), while frame pacing without a fixed step keeps the real clock.
    if (cl.seed) GameLogic::TurnScript::SeedGenerators(*cl.seed);
    ManualClock steppedClock;
    SystemClock realClock;
    std::optional<ScopedClock> clockScope;
    if (cl.clock) {
        std::tm start = *cl.clock;
        steppedClock.SetWall(std::chrono::system_clock::from_time_t(std::mktime(&start)));
        clockScope.emplace(steppedClock);
    }
    const IClock& pace = cl.clock ? static_cast<const IClock&>(realClock) : Clock::Get();
    GameEntry::Options options;
    options.headless = cl.headless;
    options.developerScene = cl.scene;
    options.startLevel = cl.levelsFrom > 0 ? cl.levelsFrom : cl.level;
    options.sdkAnswersFile = cl.sdkAnswersFile;
    options.sdkFlags = cl.sdkFlags;
    if (!GameEntry::Start(scene, *platform, options, &error)) return Fail(2, error);
    if (cl.seed) GameLogic::TurnScript::SeedGeneratorsAtLevelStarts(*cl.seed);
    if (autoplayer) autoplayer->Attach();

    std::vector<PlatformEvent> events;
    double last = pace.MonotonicSeconds();
    uint64_t frame = 0;
    bool quit = false;
    while (!quit) {
        ++frame;
        events.clear();
        platform->PollEvents(events);
        bool scriptedText = false;  // a `text` line ran this frame
        if (script)
            for (const ScriptedEvent& se : script->Take(frame, GameLogic::TurnScript::Run)) {
                if (se.message) {
                    // Delivered at the start of this frame's tick, the way the SDK's answers are.
                    PlatformMessages::PostNextFrame(se.message->object, se.message->method, se.message->text);
                    continue;
                }
                PlatformEvent e = se.event;
                scriptedText |= e.type == PlatformEvent::Type::TextInput;
                if (!se.objectPath.empty() && !GameEntry::ScreenPointOf(scene, se.objectPath, e.x, e.y)) {
                    Log::Warning("input script: no object at " + se.objectPath + " to touch at frame " + std::to_string(frame));
                    continue;
                }
                events.push_back(e);
            }
        if (autoplayer) autoplayer->Frame(frame, events);
        GameLogic::ScriptedDraw::TakeEvents(events);  // the touches of a running `draw` line
        if (autoplayer) autoplayer->Record(frame, events);

        Application::SetBackKeyDown(false);
        Input::BeginFrame();
        for (const PlatformEvent& e : events) {
            switch (e.type) {
                case PlatformEvent::Type::Quit: quit = true; break;
                case PlatformEvent::Type::BackKey: Application::SetBackKeyDown(true); break;
                case PlatformEvent::Type::Pause:
                    if (!Application::IsPaused()) {
                        Application::SetPaused(true);
                        Input::CancelAll();  // a finger held when the app went away never lifts
                        scene.BroadcastApplicationPause(true);
                    }
                    break;
                case PlatformEvent::Type::Resume:
                    if (Application::IsPaused()) {
                        Application::SetPaused(false);
                        scene.BroadcastApplicationPause(false);
                    }
                    break;
                case PlatformEvent::Type::PointerDown:
                case PlatformEvent::Type::PointerMove:
                case PlatformEvent::Type::PointerUp: {
                    const PointerPhase phase = e.type == PlatformEvent::Type::PointerDown ? PointerPhase::Down
                                               : e.type == PlatformEvent::Type::PointerUp ? PointerPhase::Up
                                                                                          : PointerPhase::Move;
                    // Window pixels have y down from the top; screen points have y up from the bottom.
                    Input::PushPointer(phase, e.x, static_cast<float>(Screen::Height()) - e.y, e.pointer);
                    break;
                }
                case PlatformEvent::Type::Resized: Screen::SetSize(static_cast<int>(e.x), static_cast<int>(e.y)); break;
                case PlatformEvent::Type::TextInput: Input::PushText(e.text); break;
                case PlatformEvent::Type::Backspace: Input::PushText("\b"); break;
            }
        }
        if (quit) break;

        double dt = fixedDt;
        const double now = pace.MonotonicSeconds();
        if (dt <= 0.0) dt = std::min(now - last, 0.1);
        last = now;
        try {
            scene.Tick(dt);
        } catch (const std::exception& e) {
            // Nothing in the game catches this (a malformed configuration table stops start-up, as
            // designed): keep a crash report and end with a clear message instead of an abort.
            CrashReporter::WriteReport(std::string("uncaught exception: ") + e.what());
            return Fail(6, std::string("stopped: ") + e.what());
        }
        if (cl.clock) steppedClock.Advance(dt);
        // Typed text goes to the field focused in this frame's tick (a tap of the same frame counts).
        if (scriptedText && !Input::TextEntry())
            Log::Warning("input script: text at frame " + std::to_string(frame) + " with no text field focused");
        platform->SetTextInput(Input::TextEntry());  // a text field took or left the focus

        for (const Screenshot& s : cl.screenshots)
            if (s.frame == frame) renderer->SaveScreenshot(s.file);

        if ((cl.frames > 0 && frame >= static_cast<uint64_t>(cl.frames)) || Application::QuitRequested()) break;
        if (fixedDt <= 0.0) {
            const int fps = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : 60;
            platform->WaitFrame(1.0 / fps);
        }
    }

    // The quit path.
    if (script)
        for (const std::string& line : script->NotRun()) Log::Warning("input script: " + line + " never ran");
    scene.BroadcastApplicationQuit();
    if (!cl.reportFile.empty()) {
        nlohmann::json report = GameEntry::Report(scene);
        report["frames"] = Time::FrameCount();
        report["log"] = {{"errors", logErrors}, {"warnings", logWarnings}};
        if (autoplayer) report["autoplay"] = autoplayer->Report();
        if (!fs::WriteFileAtomic(cl.reportFile, report.dump(2) + "\n", &error)) return Fail(5, "cannot write the report: " + error);
    }
    GameEntry::Stop(scene);
    renderer->Detach();
    if (autoplayer && !autoplayer->AllSucceeded()) return 7;  // a level not won (or not played)
    return 0;
}
