/*
 * Maps a scene name to the function that builds it, through one constant table that both the
 * lookup and the list of names read, so a new row shows up in both. A returned pointer stays valid
 * while the program runs, because the table has static storage.
 */
#include "developer/DeveloperScenes.h"

#include "developer/WidgetsScene.h"
#include "developer/TestUIScene.h"
#include "developer/ScreensScene.h"
#include "developer/MenuScreensScene.h"
#include "developer/AdsScene.h"
#include "developer/TestVibrator.h"
#include "developer/Demo2.h"
#include "developer/SamplesScene.h"
#include "developer/TestData.h"

namespace {

// The lambda captures nothing, which lets it convert to the plain function pointer the struct
// holds.
const DeveloperScene kDeveloperScenes[] = {
    {WidgetsScene::NAME, false, &WidgetsScene::Build},
    {TestUIScene::NAME, true, [](engine::Scene& scene) { scene.CreateObject(TestUIScene::NAME)->AddComponent<TestUIScene>(); }},
    {ScreensScene::NAME, true, &ScreensScene::Build},
    {MenuScreensScene::NAME, true, &MenuScreensScene::Build},
    {AdsScene::NAME, true, &AdsScene::Build},
    {TestVibrator::NAME, false, &TestVibrator::Build},
    {Demo2::NAME, false, &Demo2::Build},
    {SamplesScene::NAME, false, &SamplesScene::Build},
    {TestData::NAME, true, &TestData::Build},
};

}  // namespace

const DeveloperScene* FindDeveloperScene(std::string_view name) {
    for (const DeveloperScene& s : kDeveloperScenes)
        if (name == s.name) return &s;
    return nullptr;
}

std::string DeveloperSceneNames() {
    std::string names;
    // The separator is empty only before the first name: "a" and "b" give "a, b", with no trailing
    // comma.
    for (const DeveloperScene& s : kDeveloperScenes) names += (names.empty() ? "" : ", ") + std::string(s.name);
    return names;
}
