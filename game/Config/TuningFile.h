#pragma once
// Reading a tuning file (a built-in JSON resource with a Data::Parse): every problem is logged,
// defaults stand in for what is missing or unreadable. Data has ResourceName and
// Parse(json, errors) -> optional<Data>.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Config/BuiltinText.h"
#include "engine/system/Log.h"

namespace Config {

// A missing file is an error when `missingIsError`, else a warning (files whose absence the
// content check refuses, so only a bare scene in tests meets it).
template <class Data>
Data LoadTuning(const TextSource& source, bool missingIsError) {
    const auto text = source(Data::ResourceName);
    if (!text) {
        const std::string line = std::string("Tuning values missing: ") + Data::ResourceName + " (defaults used)";
        if (missingIsError) engine::Log::Error(line);
        else engine::Log::Warning(line);
        return Data{};
    }
    std::vector<std::string> errors;
    auto data = Data::Parse(nlohmann::json::parse(*text, nullptr, false), &errors);
    for (const auto& e : errors) engine::Log::Error(std::string(Data::ResourceName) + ": " + e);
    return data ? std::move(*data) : Data{};
}

}  // namespace Config
