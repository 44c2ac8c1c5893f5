// One frame of animation: 300 skeletal players (three parts each, looping with events) and 200
// state-machine animators (transform and sprite keys) stepped through the scene's Animation phase.
#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// One 0.8 s loop: the body swaps its attachment every 0.2 s and bobs, the arm swings to 30 degrees
// and back, the head has no keys, and "attack" falls at 0.4 s.
const char* kSkeleton = R"({
  "parts": [ {"name": "body", "attachment": "b0"}, {"name": "arm", "attachment": "a0"}, {"name": "head", "attachment": "h0"} ],
  "events": ["attack"],
  "animations": { "idle": { "duration": 0.8, "events": [[0.4, "attack"]],
      "parts": { "body": { "attachments": [[0, "b0"], [0.2, "b1"], [0.4, "b2"], [0.6, "b3"]],
                           "moves": [ {"time": 0, "y": 0}, {"time": 0.4, "y": 0.1}, {"time": 0.8, "y": 0} ] },
                 "arm":  { "moves": [ {"time": 0, "rotation": 0}, {"time": 0.4, "rotation": 30}, {"time": 0.8, "rotation": 0} ] } } } } })";

// A single looping state: both scale curves peak at 0.5 s, the moment the sprite key switches to
// s1.
const char* kController = R"({
  "clips": { "pulse": { "length": 1.0, "loop": true,
      "curves": [ {"property": "scale.x", "keys": [[0, 1], [0.5, 1.2], [1, 1]]}, {"property": "scale.y", "keys": [[0, 1], [0.5, 1.2], [1, 1]]} ],
      "sprites": [ {"keys": [[0, "s0"], [0.5, "s1"]]} ] } },
  "states": [ {"name": "pulse", "clip": "pulse"} ] })";

void AnimationFrame(benchmark::State& st) {
    Time::Reset();
    Scene scene;
    std::string error;
    auto skeleton = SkeletonData::FromJson("bench", nlohmann::json::parse(kSkeleton), &error);
    auto controller = AnimatorController::FromJson("bench", nlohmann::json::parse(kController), &error);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        GameObject* o = scene.CreateObject("unit");
        // The children carry the names of the skeleton's parts and exist before the skeleton is
        // set.
        for (const char* p : {"body", "arm", "head"}) scene.CreateObject(p, o);
        auto* a = o->AddComponent<SkeletalAnimation>();
        a->SetSkeletonData(skeleton);
        a->SetAnimation(0, "idle", true)->AddEvent([&hits](TrackEntry&, const SkeletalEvent&) { ++hits; }, a->Life());
        // Offsets of 0 to 0.79 s stay within the 0.8 s loop, so the events spread over frames: a
        // loop lasts 48 ticks, giving about 300 / 48 = 6 per tick instead of 300 at once.
        a->State().Update(0.01f * static_cast<float>(i % 80));
    }
    // These get no offset, so all 200 run in step.
    for (int i = 0; i < 200; ++i) scene.CreateObject("ui")->AddComponent<Animator>()->SetController(controller);
    for (auto _ : st) scene.Tick(1.0 / 60.0);
    // Keeps the callbacks' count observable, so the compiler can't drop it.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(AnimationFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
