#pragma once
// A scene with the SDK bridge object on a recording channel, for the platform tests. The channel
// keeps every call (method, boxed arguments, result kind asked) and answers a distinct value of
// each kind (or the one set for the method), so a test can tell a read result from a default.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/system/Settings.h"
#include "platform/GameAnalyticsUtil.h"
#include "platform/InlandSdkTools.h"
#include "platform/PlatformMessages.h"
#include "platform/SdkCallLog.h"
#include "platform/SdkChannel.h"
#include "progress/ProgressLinks.h"
#include "support/RunApp.h"
#include "support/TempDir.h"

namespace platform_test {

struct RecordedCall {
    std::string method;
    std::vector<SdkValue> args;
    SdkKind result;
};

class RecordingChannel final : public ISdkChannel {
public:
    explicit RecordingChannel(std::vector<RecordedCall>* calls) : calls_(calls) {}
    SdkValue Call(std::string_view method, std::span<const SdkValue> args, SdkKind result) override {
        calls_->push_back({std::string(method), std::vector<SdkValue>(args.begin(), args.end()), result});
        if (auto it = answers.find(std::string(method)); it != answers.end()) return it->second;
        return Distinct(result);
    }
    // A value of the kind that no default equals.
    static SdkValue Distinct(SdkKind kind) {
        switch (kind) {
            case SdkKind::Bool: return true;
            case SdkKind::Int: return int32_t{7};
            case SdkKind::Long: return int64_t{7'000'000'000};
            case SdkKind::Float: return 1.5f;
            case SdkKind::Double: return 2.25;
            case SdkKind::Text: return std::string("answer");
            case SdkKind::None: break;
        }
        return std::monostate{};
    }
    std::map<std::string, SdkValue> answers;

private:
    std::vector<RecordedCall>* calls_;
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::Application::Reset();
        SdkCallLog::Reset();
        PlatformMessages::Clear();
        GameAnalyticsUtil::Reset();
        store_ = std::make_unique<engine::SettingsStore>(dir_.path() / "settings.json");
        engine::Settings::Use(store_.get());
        auto channel = std::make_unique<RecordingChannel>(&calls_);
        channel_ = channel.get();
        SdkChannel::Install(std::move(channel));
        scene_ = std::make_unique<engine::Scene>();
        PlatformMessages::Attach(*scene_);
    }
    void TearDown() override {
        scene_.reset();
        SdkChannel::Install(nullptr);
        PlatformMessages::Clear();
        InlandSdkTools::SetVideoAnswerListener(nullptr);
        GameAnalyticsUtil::Reset();
        ProgressLinks::Reset();
        SdkCallLog::Reset();
        engine::Settings::Use(nullptr);
        engine::Application::Reset();
    }

    // A bridge object named as the game names it; its bridge says "Initialize" on waking.
    InlandSdkTools* MakeBridge() {
        return scene_->CreateObject(InlandSdkTools::kObjectName)->AddComponent<InlandSdkTools>();
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene_->Tick(1.0 / 60.0);
    }
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const RecordedCall& c : calls_) out.push_back(c.method);
        return out;
    }

    test::TempDir dir_;
    std::unique_ptr<engine::SettingsStore> store_;
    std::vector<RecordedCall> calls_;
    RecordingChannel* channel_ = nullptr;
    std::unique_ptr<engine::Scene> scene_;
};

}  // namespace platform_test
