/*
 * Maps directions to animation names for vine segments. The constructor fills a table of shape
 * names and two default lists, and ReadFields may replace those lists from template data. Shapes
 * are found by searching for a matching pair, while angry and attack names are found by position,
 * so the order of those two lists matters.
 */
#include "units/TentacleConfig.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "framework/states/MDebug.h"

namespace GameLogic {

namespace {
using D = EDirection;

// Left then Up gives "LU"; Left with None gives just "L".
std::string ShortName(D prev, D next) {
    std::string name(1, TentacleConfig::DirectionName(prev)[0]);
    if (next != D::None) name += TentacleConfig::DirectionName(next)[0];
    return name;
}

std::vector<TentacleDirName> DefaultNames(const std::string& prefix) {
    std::vector<TentacleDirName> out;
    // This order has to match the direction values, because NameAt picks by index and not by the
    // stored dir.
    for (D d : {D::Left, D::Right, D::Up, D::Down}) out.push_back({d, prefix + TentacleConfig::DirectionName(d)[0]});
    return out;
}

std::string NameAt(const std::vector<TentacleDirName>& list, D dir) {
    // None falls below 0 and a short list ends early; both give an empty string.
    const int i = static_cast<int>(dir) - 1;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].name : std::string();
}

// A missing key counts as success and keeps the current list. An empty array is accepted as well
// and replaces it, after which each lookup gives "".
bool ReadDirNames(const engine::TemplateFields& fields, const std::string& key, std::vector<TentacleDirName>& out) {
    if (!fields.Has(key)) return true;
    const nlohmann::json& list = fields.Json()[key];
    if (!list.is_array()) {
        fields.Error(key, "must be a list of {dir, name}");
        return false;
    }
    // Collected aside, so a bad entry halfway through leaves the existing list whole.
    std::vector<TentacleDirName> read;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& e = list[i];
        EDirection dir = D::None;
        // The order of tests matters: each type is checked before the value is read, and None is
        // refused although ParseDirection accepts it.
        const bool ok = e.is_object() && e.contains("dir") && e["dir"].is_string() &&
                        TentacleConfig::ParseDirection(e["dir"].get<std::string>(), dir) && dir != D::None &&
                        e.contains("name") && e["name"].is_string();
        if (!ok) {
            fields.Error(key + "[" + std::to_string(i) + "]", "needs a dir (Left, Right, Up, Down) and a name");
            return false;
        }
        read.push_back({dir, e["name"].get<std::string>()});
    }
    out = std::move(read);
    return true;
}
}  // namespace

TentacleConfig::TentacleConfig()
    : tentacleAngryName(DefaultNames("angry_")), tentacleAttackName(DefaultNames("attack_")) {
    // Four tips, four straight pairs and eight right-angled ones. Reversals such as Left then
    // Right are left out, so GetAnimName logs an error for them.
    const std::pair<D, D> pairs[] = {{D::Left, D::None},  {D::Right, D::None}, {D::Up, D::None},    {D::Down, D::None},
                                     {D::Left, D::Left},  {D::Right, D::Right}, {D::Up, D::Up},     {D::Down, D::Down},
                                     {D::Left, D::Up},    {D::Left, D::Down},  {D::Right, D::Up},   {D::Right, D::Down},
                                     {D::Up, D::Left},    {D::Up, D::Right},   {D::Down, D::Left},  {D::Down, D::Right}};
    for (const auto& [prev, next] : pairs) tentacleInfo.push_back({prev, next, ShortName(prev, next)});
}

const char* TentacleConfig::DirectionName(EDirection dir) {
    switch (dir) {
        case D::Left: return "Left";
        case D::Right: return "Right";
        case D::Up: return "Up";
        case D::Down: return "Down";
        default: return "None";
    }
}

// The match is exact, including case; on failure dir is left untouched.
bool TentacleConfig::ParseDirection(const std::string& text, EDirection& dir) {
    for (D d : {D::None, D::Left, D::Right, D::Up, D::Down})
        if (text == DirectionName(d)) {
            dir = d;
            return true;
        }
    return false;
}

std::string TentacleConfig::GetAnimName(EDirection prev, EDirection next) const {
    for (const auto& info : tentacleInfo)
        if (info.prev == prev && info.next == next) return info.name;
    MDebug::LogError(std::string("获取藤蔓方向错误：") + DirectionName(prev) + " " + DirectionName(next));
    return {};
}

std::string TentacleConfig::GetAngryName(EDirection dir) const { return NameAt(tentacleAngryName, dir); }
std::string TentacleConfig::GetAttackName(EDirection dir) const { return NameAt(tentacleAttackName, dir); }

void TentacleConfig::ReadFields(const engine::TemplateFields& fields) {
    // An error in the angry list stops here, and the attack list then keeps its current names.
    if (ReadDirNames(fields, "tentacleAngryName", tentacleAngryName)) ReadDirNames(fields, "tentacleAttackName", tentacleAttackName);
}

}  // namespace GameLogic
