// The SDK stand-in's answers and the SDK log's lines: any bytes as an answers object, as a
// KEY=VALUE setting or as a text on a log line must give a configuration or an error naming the
// place, and a log line that is one line of valid JSON keeping the text's valid characters.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/SdkCallLog.h"
#include "platform/SdkStandInConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;

    // As one --sdk setting.
    SdkStandInConfig config;
    if (!config.SetFromFlag(text, &error) && error.find("--sdk ") != 0) __builtin_trap();

    // As an answers file's object.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded() && json.is_object()) {
        SdkStandInConfig fromFile;
        for (const auto& [key, value] : json.items()) {
            error.clear();
            if (!fromFile.SetFromJson(key, value, &error) && error.empty()) __builtin_trap();
        }
        if (fromFile.videoFrames < SdkStandInConfig::kMinFrames || fromFile.videoFrames > SdkStandInConfig::kMaxFrames) __builtin_trap();
    }

    // As the text of a call and of a callback.
    const std::vector<SdkValue> args = {text, int32_t{-1}, true};
    for (const std::string& line : {SdkCallLog::CallLine(1, 2, text, args, SdkValue(text)), SdkCallLog::CallbackLine(3, 4, text, text, false)}) {
        if (line.find('\n') != std::string::npos) __builtin_trap();
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("seq")) __builtin_trap();
    }
    return 0;
}
