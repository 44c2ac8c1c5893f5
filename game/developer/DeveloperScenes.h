#pragma once
// Developer scenes: what `--scene NAME` runs in place of (or beside) the game. Each entry names a
// builder that fills the scene once the common objects exist ("Main", "/UIRoot" with its three
// canvases and "UICamera", "/BoardRoot", "Main Camera"). Adding a scene is one line in the table
// in DeveloperScenes.cpp.
#include <string>
#include <string_view>

#include "engine/core/Scene.h"

struct DeveloperScene {
    const char* name;
    bool runsGame;  // the game's entry component starts as well (its states and screens)
    void (*build)(engine::Scene& scene);
};

// The scene of that name; nullptr when there is none.
const DeveloperScene* FindDeveloperScene(std::string_view name);
// The names of every developer scene, comma separated (for error messages).
std::string DeveloperSceneNames();
