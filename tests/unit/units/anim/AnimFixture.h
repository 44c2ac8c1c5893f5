#pragma once
// Scenes with a skeletal piece for the wrapper tests: a skeleton made from a short list of
// animations (name, length, events), a piece object with a "body" part, frames stepped with the
// global Scheduler, and a log of what the track plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/messaging/Scheduler.h"

namespace anim_test {

struct Clip {
    std::string name;
    float duration = 1.0f;
    std::vector<std::pair<float, std::string>> events;  // (time, "attack" or "die")
};

// Every clip shows the body attachment "<name>_start" at 0 and "<name>_end" at half its length,
// so a pose tells which clip and which end of it shows.
inline std::shared_ptr<const engine::SkeletonData> MakeSkeleton(const std::vector<Clip>& clips, const std::string& name = "piece") {
    nlohmann::json anims = nlohmann::json::object();
    for (const Clip& c : clips) {
        nlohmann::json events = nlohmann::json::array();
        for (const auto& [t, e] : c.events) events.push_back({t, e});
        anims[c.name] = {{"duration", c.duration},
                         {"events", events},
                         {"parts", {{"body", {{"attachments", {{0, c.name + "_start"}, {c.duration / 2, c.name + "_end"}}}}}}}};
    }
    nlohmann::json j = {{"parts", {{{"name", "body"}, {"attachment", "body"}}}}, {"events", {"attack", "die"}}, {"animations", anims}};
    std::string error;
    auto data = engine::SkeletonData::FromJson(name, j, &error);
    EXPECT_TRUE(data) << error;
    return data;
}

// The clips every piece kind of these tests may play.
inline std::vector<Clip> PieceClips() {
    return {
        {"idle", 0.5f, {}},
        {"idle_a", 0.5f, {}},
        {"idle_b", 0.5f, {}},
        {"idle_c", 0.5f, {}},
        {"chosen", 0.5f, {}},
        {"fall", 0.5f, {}},
        {"angry", 0.5f, {}},
        {"injured", 0.4f, {}},
        {"dead", 0.8f, {}},
        {"attack", 1.0f, {{0.25f, "attack"}, {0.75f, "attack"}}},
        {"angry1", 0.4f, {}},
        {"angry2", 0.5f, {}},
        {"attack_1_L", 0.4f, {}},
        {"attack_2_L", 0.5f, {}},
        {"attack_1_N", 0.4f, {}},
        {"attack_2_N", 0.5f, {}},
        {"attack_3", 0.3f, {}},
        {"whip", 0.6f, {{0.2f, "attack"}, {0.4f, "attack"}}},
    };
}

class AnimSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Random::InitState(12345);
        Scheduler::Instance().Clear();
    }
    void TearDown() override { Scheduler::Instance().Clear(); }

    // A piece object "Piece" with a "body" child and a skeletal player on the piece.
    engine::GameObject* MakePiece(const std::vector<Clip>& clips = PieceClips(), engine::GameObject* parent = nullptr,
                                  const std::string& name = "Piece") {
        engine::GameObject* obj = scene.CreateObject(name, parent);
        scene.CreateObject("body", obj);
        auto* anim = obj->AddComponent<engine::SkeletalAnimation>();
        anim->SetSkeletonData(MakeSkeleton(clips, name));
        return obj;
    }
    // One frame of `seconds`: the scene (animation phase included), then the global timers.
    void Frame(float seconds = 1.0f / 60) {
        scene.Tick(seconds);
        Scheduler::Instance().Update();
    }
    void Run(float seconds, float step = 1.0f / 60) {
        for (float t = 0; t < seconds - 1e-6f; t += step) Frame(step);
    }
    static std::string Current(engine::GameObject* obj) {
        auto* anim = obj->GetComponentInChildren<engine::SkeletalAnimation>(true);
        engine::TrackEntry* e = anim ? anim->State().GetCurrent(0) : nullptr;
        return e ? e->AnimationName() : "";
    }
    // Records the name of each entry of `anim` that completes (each loop of a looping one), in order.
    void RecordCompletes(engine::SkeletalAnimation* anim) {
        anim->State().AddCompleteListener([this](engine::TrackEntry& e) { completed.push_back(e.AnimationName()); }, recorder.Life());
    }

    engine::Scene scene;
    std::vector<std::string> completed;
    engine::Lifetime recorder;
};

}  // namespace anim_test
