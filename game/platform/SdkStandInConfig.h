#pragma once
// What the desktop stand-in of the SDK answers, from the answers file (--sdk-answers FILE, one
// JSON object) and the command line's --sdk KEY=VALUE (repeatable, over the file):
//
//   includeAD        true | false                       "includeAD"
//   showState.K      true | false (default: true only for "incentive_ad_2")  "showState" with key K
//   videoReady       ready | notReady | afterLoad       "isReadyRewardVideo" (afterLoad: false until "loadRewardVideo")
//   video            success | fail | none | twice | ask   what follows "showRewardVideoAD"
//   videoFrames      1..36000 (30)                      frames from the call to the answer
//   repeatFrames     1..36000 (30)                      frames between the two answers of twice
//   exit             dialog | quit | ignore             what "exit" does
//   channel          a text ("desktop")                 "getChannelName"
//   METHOD           a value of the method's result kind  any other SDK method with a result
//
// In the file, booleans and numbers are JSON booleans and numbers, the rest JSON strings.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/SdkValue.h"

struct SdkStandInConfig {
    enum class VideoReady { Ready, NotReady, AfterLoad };
    enum class Video { Success, Fail, None, Twice, Ask };
    enum class Exit { Dialog, Quit, Ignore };

    static constexpr int kMinFrames = 1;
    static constexpr int kMaxFrames = 36000;
    static constexpr const char* kIncentiveKey = "incentive_ad_2";

    bool includeAD = true;
    std::map<std::string, bool> showState;  // keys set explicitly
    VideoReady videoReady = VideoReady::Ready;
    Video video = Video::Success;
    int videoFrames = 30;
    int repeatFrames = 30;
    Exit exit = Exit::Dialog;
    std::string channel = "desktop";
    std::map<std::string, SdkValue> answers;  // other methods, by SDK method name

    bool ShowStateOf(const std::string& key) const;
    // The configured answer of another method, else its kind's default.
    SdkValue AnswerOf(const std::string& method, SdkKind kind) const;

    // One key from the command line ("KEY=VALUE"); false with `error` naming it.
    bool SetFromFlag(const std::string& keyValue, std::string* error);
    // One key of the answers file.
    bool SetFromJson(const std::string& key, const nlohmann::json& value, std::string* error);

    // The file (may be empty: none) and then the flags in order.
    static std::optional<SdkStandInConfig> Build(const std::string& answersFile, const std::vector<std::string>& flags,
                                                 std::string* error);
};
