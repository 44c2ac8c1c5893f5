// The level layout validator of the content check: any text as a layout, checked against the
// game's own tables, must give a list of problems (each naming the level) or none, never crash.
// A layout the validator passes must also read in the game and write a form that checks clean.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "Config/ConfigManger.h"
#include "Config/MonsterData.h"
#include "ContentCheck.h"
#include "board/LevelData.h"
#include "engine/system/Log.h"

namespace {

// The game's tables from the source tree (the fuzz build packs no content).
void LoadTables() {
    const std::filesystem::path dir = std::filesystem::path(PB_SOURCE_DIR) / "content/Resources";
    Config::ConfigManger::Instance().Initialize([&](const std::string& name) -> std::optional<std::string> {
        std::ifstream in(dir / (name + ".json"), std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    });
    if (!Config::ConfigManger::Instance().GetDataList<Config::MonsterData>()) std::abort();  // the tables must be there
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogSilence quiet;
    static const bool loaded = (LoadTables(), true);
    (void)loaded;
    const nlohmann::json doc = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (doc.is_discarded()) return 0;
    // The layout's own ID when it is a level number, so the seeds check as the content build does.
    int32_t id = 1;
    if (doc.is_object() && doc.contains("ID") && doc["ID"].is_number_integer()) {
        const auto v = doc["ID"].get<int64_t>();
        if (v >= 1 && v <= 90) id = static_cast<int32_t>(v);
    }
    const std::string prefix = "Level " + std::to_string(id);
    const std::vector<std::string> problems = contentcheck::CheckLevelLayout(id, doc);
    for (const std::string& p : problems)
        if (p.rfind(prefix, 0) != 0) std::abort();
    if (!problems.empty()) return 0;
    const LevelDataResult read = LevelData::FromDocument(doc, id);
    if (!read) std::abort();  // passed the check but the game cannot read it
    if (!contentcheck::CheckLevelLayout(id, read.Data->ToJson()).empty()) std::abort();
    return 0;
}
