#pragma once
// What the executable asks of the game: build the one scene and start, tell where an object is on
// screen (for scripted taps), and say how the run ended.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"

namespace GameEntry {

struct Options {
    bool headless = false;
    std::string developerScene;  // empty: the game
    int startLevel = 0;          // a level to start after start-up instead of the menu; 0: the menu
    std::string sdkAnswersFile;          // the SDK stand-in's answers file (empty: none)
    std::vector<std::string> sdkFlags;   // the stand-in's KEY=VALUE settings, over the file
};

// Builds the scene the game runs in: "Main" (with the entry component), "/UIRoot" with its three
// canvases and "UICamera", "/BoardRoot", "/SelectionLine", the main camera and the SDK bridge
// object. False with `error` set when the options ask for something that does not exist. Sound:
// the audio system already running (the executable's) serves; only when none runs does the start
// open one, attached to the scene, and Stop closes it.
bool Start(engine::Scene& scene, engine::IPlatform& platform, const Options& options, std::string* error);
// The window pixel at the centre of the named object, for scripted taps.
bool ScreenPointOf(engine::Scene& scene, const std::string& path, float& x, float& y);
// The run's summary: the current application state, the screens shown.
nlohmann::json Report(engine::Scene& scene);
void Stop(engine::Scene& scene);

}  // namespace GameEntry
