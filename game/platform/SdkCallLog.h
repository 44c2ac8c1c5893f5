#pragma once
// The run's record of the SDK traffic: each call the bridge makes and each callback the bridge
// object receives is one JSON line, flushed at once, in "sdk-calls.jsonl" of the data directory
// (made new at each start):
//   {"seq":1,"frame":0,"dir":"call","method":"Initialize","args":[],"result":null}
//   {"seq":9,"frame":91,"dir":"callback","method":"ShowAwardVideoCallBack","args":["InnTaskDaily"],"handled":true}
// Texts of any bytes are written as valid UTF-8 JSON (bytes that are not UTF-8 become U+FFFD).
// A log that cannot be opened or written costs one warning; the game goes on and the counts
// still count.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "platform/SdkValue.h"

class SdkCallLog {
public:
    static constexpr const char* kFileName = "sdk-calls.jsonl";

    struct Counts {
        int64_t calls = 0;
        int64_t callbacks = 0;
        int64_t ignored = 0;  // platform messages no one took (unknown object or method)
    };

    SdkCallLog() = delete;

    // Starts a new file (an old one is replaced) and zeroes the counts.
    static void Open(const std::filesystem::path& file);
    // Stops writing; the counts stay until the next Open or Reset.
    static void Close();
    static void Reset();

    static void Call(std::string_view method, std::span<const SdkValue> args, const SdkValue& result);
    static void Callback(std::string_view method, std::string_view text, bool handled);
    static void Ignored();
    static const Counts& Get();

    // One line's text (no newline): what Call and Callback write.
    static std::string CallLine(int64_t seq, uint64_t frame, std::string_view method, std::span<const SdkValue> args,
                                const SdkValue& result);
    static std::string CallbackLine(int64_t seq, uint64_t frame, std::string_view method, std::string_view text, bool handled);
};
