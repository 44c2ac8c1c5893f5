/*
 * Converts a level layout between JSON and LevelData, and is strict when reading. Load and
 * FromJson both end in FromDocument, which runs ReadLevel over the document. The Read functions
 * hand Reader::Object a table of member names and handlers, and each handler fills one field of
 * the target. A refusal is thrown as ReadError with the path of the field, and FromDocument turns
 * it into a result that carries an error text and no level. ToJson goes the other way with the
 * same field names and the same enum tables.
 */
#include "board/LevelData.h"

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "Config/BuiltinText.h"
#include "resources/ABSourcePath.h"

using nlohmann::json;

namespace {

// Searches the table in order and gives "?" for a value it does not list. Enum refuses "?" when
// reading, so a value missing from its table could be written but not read back.
template <typename E, size_t N>
const char* NameIn(const std::array<std::pair<E, const char*>, N>& table, E v) {
    for (const auto& [value, name] : table)
        if (value == v) return name;
    return "?";
}

// These tables serve both directions: EnumName writes from them and Reader::Enum reads by them. A
// new enum value needs an entry, and the count in the type must match the entries, because a spare
// one would hold a null name that Enum then compares with the text.
constexpr std::array<std::pair<ETileType, const char*>, 4> kTileTypes{{
    {ETileType::Goblin, "Goblin"}, {ETileType::Boss, "Boss"}, {ETileType::Trap, "Trap"}, {ETileType::Block, "Block"}}};
constexpr std::array<std::pair<EGoalType, const char*>, 2> kGoalTypes{{{EGoalType::Goblin, "Goblin"}, {EGoalType::Boss, "Boss"}}};
constexpr std::array<std::pair<EBossAppearType, const char*>, 2> kAppearTypes{
    {{EBossAppearType::SinceStart, "SinceStart"}, {EBossAppearType::SinceOpenDoor, "SinceOpenDoor"}}};
constexpr std::array<std::pair<EDoorType, const char*>, 2> kDoorTypes{{{EDoorType::Normal, "Normal"}, {EDoorType::Boss, "Boss"}}};
constexpr std::array<std::pair<ETileColor, const char*>, 4> kTileColors{
    {{ETileColor::Color1, "Color1"}, {ETileColor::Color2, "Color2"}, {ETileColor::Color3, "Color3"}, {ETileColor::Color4, "Color4"}}};

// A refusal while reading: the field path and what is wrong with it.
struct ReadError {
    // A path such as "TileList[3].Index.x"; empty when the document itself is refused.
    std::string field;
    std::string what;
};

// Reads one JSON value into a field, naming `path` in any refusal.
class Reader {
public:
    using MemberFn = std::function<void(const json&, const std::string&)>;
    using Members = std::vector<std::pair<const char*, MemberFn>>;

    // Every member of `v` must be one of `members`; absent ones are left alone.
    static void Object(const json& v, const std::string& path, const Members& members) {
        if (!v.is_object()) Fail(path, "not an object");
        // The walk follows the document, not the table. That is how an unknown name gets noticed,
        // and why a field absent from the document keeps the value it had.
        for (const auto& [key, value] : v.items()) {
            // At the top level the path is empty and the key stands alone; below it, "ChestData"
            // and "RoundNum" become "ChestData.RoundNum".
            const std::string sub = path.empty() ? key : path + "." + key;
            const MemberFn* fn = nullptr;
            for (const auto& [name, read] : members)
                if (key == name) fn = &read;
            // Fail throws, so fn is set whenever the call below is reached.
            if (!fn) Fail(sub, "unknown field");
            (*fn)(value, sub);
        }
    }

    template <typename T, typename Fn>
    static void List(const json& v, const std::string& path, std::vector<T>& out, Fn readOne) {
        if (!v.is_array()) Fail(path, "not a list");
        // The document's list replaces what was there instead of adding to it, so an empty list
        // leaves the field empty.
        out.clear();
        for (size_t i = 0; i < v.size(); ++i) {
            // Each element starts from its type's defaults, which stay in place for the members
            // its object leaves out.
            T item{};
            readOne(v[i], path + "[" + std::to_string(i) + "]", item);
            out.push_back(std::move(item));
        }
    }

    static void Int(const json& v, const std::string& path, int32_t& out) {
        out = static_cast<int32_t>(Whole(v, path, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }
    static void UInt(const json& v, const std::string& path, uint32_t& out) {
        // The upper limit, 4294967295, fits in int64_t, so one range check can serve both signed
        // and unsigned fields.
        out = static_cast<uint32_t>(Whole(v, path, 0, std::numeric_limits<uint32_t>::max()));
    }
    static void Bool(const json& v, const std::string& path, bool& out) {
        // The numbers 0 and 1 are refused too; nothing is converted.
        if (!v.is_boolean()) Fail(path, "not true or false");
        out = v.get<bool>();
    }
    static void String(const json& v, const std::string& path, std::string& out) {
        if (!v.is_string()) Fail(path, "not a text");
        out = v.get<std::string>();
    }
    static void Float(const json& v, const std::string& path, float& out) {
        if (!v.is_number()) Fail(path, "not a number");
        const double d = v.get<double>();
        // Checked while still a double, because converting a value outside float's range is
        // undefined. 1e39 is refused here, while a whole number such as 2 is accepted.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) Fail(path, "not a finite number");
        out = static_cast<float>(d);
    }
    template <typename E, size_t N>
    static void Enum(const json& v, const std::string& path, E& out, const std::array<std::pair<E, const char*>, N>& table) {
        // Names must match exactly, including case. A value that is not a text skips the search
        // and gets the same refusal as an unknown name.
        if (v.is_string()) {
            const auto& text = v.get_ref<const std::string&>();
            for (const auto& [value, name] : table)
                if (text == name) {
                    out = value;
                    return;
                }
        }
        // The refusal lists the accepted names, for example "not one of Normal, Boss".
        std::string names;
        for (const auto& [value, name] : table) names += (names.empty() ? "" : ", ") + std::string(name);
        Fail(path, "not one of " + names);
    }
    static void Cell(const json& v, const std::string& path, NodeIndex& out) {
        // Only the two numbers are read here, with no check against the board; ReadLevel does that
        // for PlayerIndex. If x or y is absent, that half keeps its earlier value.
        Object(v, path, {{"x", [&](const json& e, const std::string& p) { Int(e, p, out.x); }},
                         {"y", [&](const json& e, const std::string& p) { Int(e, p, out.y); }}});
    }
    static void Vector(const json& v, const std::string& path, engine::Vector3& out) {
        Object(v, path, {{"x", [&](const json& e, const std::string& p) { Float(e, p, out.x); }},
                         {"y", [&](const json& e, const std::string& p) { Float(e, p, out.y); }},
                         {"z", [&](const json& e, const std::string& p) { Float(e, p, out.z); }}});
    }

    // The checks above rely on this never returning: they have no else branch and go on to use the
    // value directly.
    [[noreturn]] static void Fail(const std::string& path, std::string what) { throw ReadError{path, std::move(what)}; }

private:
    static int64_t Whole(const json& v, const std::string& path, int64_t min, int64_t max) {
        const std::string range = "not a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        // The parser stores whole numbers without a minus sign as unsigned. They are compared as
        // unsigned first, since a value above the int64_t range would turn negative if it were
        // read as signed.
        if (v.is_number_unsigned()) {
            const uint64_t u = v.get<uint64_t>();
            // Only the upper limit is tested, which is enough because both callers pass a min of 0
            // or less. A caller with a positive min would need a second test here. For example,
            // 3000000000 passes for UInt but is refused for Int, whose limit is 2147483647.
            if (u > static_cast<uint64_t>(max)) Fail(path, range);
            return static_cast<int64_t>(u);
        }
        // A number written with a fraction is refused even when its value is whole, so 5.0 does
        // not pass for 5.
        if (!v.is_number_integer()) Fail(path, range);
        const int64_t i = v.get<int64_t>();
        // Catches negative values: -1 passes for Int and is refused for UInt, whose min is 0.
        if (i < min || i > max) Fail(path, range);
        return i;
    }
};

// The readers of list elements share the shape value, path, output, so List can take them by name.
// Their handlers hold references to the output and are called before Object returns, so the
// references stay valid.
void ReadTile(const json& v, const std::string& path, TileData& t) {
    Reader::Object(v, path,
                   {{"Index", [&](const json& e, const std::string& p) { Reader::Cell(e, p, t.Index); }},
                    {"Type", [&](const json& e, const std::string& p) { Reader::Enum(e, p, t.Type, kTileTypes); }},
                    {"IsRandomColor", [&](const json& e, const std::string& p) { Reader::Bool(e, p, t.IsRandomColor); }},
                    {"Color", [&](const json& e, const std::string& p) { Reader::Enum(e, p, t.Color, kTileColors); }},
                    {"StuffingID", [&](const json& e, const std::string& p) { Reader::UInt(e, p, t.StuffingID); }}});
}

void ReadDynamicBoss(const json& v, const std::string& path, DynamicBossData& b) {
    Reader::Object(v, path,
                   {{"BossID", [&](const json& e, const std::string& p) { Reader::UInt(e, p, b.BossID); }},
                    {"BossAppearType", [&](const json& e, const std::string& p) { Reader::Enum(e, p, b.BossAppearType, kAppearTypes); }},
                    {"RoundNum", [&](const json& e, const std::string& p) { Reader::Int(e, p, b.RoundNum); }}});
}

void ReadChestPriority(const json& v, const std::string& path, ChestPriority& c) {
    Reader::Object(v, path,
                   {{"ID", [&](const json& e, const std::string& p) { Reader::UInt(e, p, c.ID); }},
                    {"Ratio", [&](const json& e, const std::string& p) { Reader::Int(e, p, c.Ratio); }}});
}

// The lists nest through the path: a bad ratio in the first entry is reported as
// "ChestData.ChestList[0].Ratio".
void ReadChest(const json& v, const std::string& path, DynamicChestData& c) {
    Reader::Object(v, path,
                   {{"AppearType", [&](const json& e, const std::string& p) { Reader::Enum(e, p, c.AppearType, kAppearTypes); }},
                    {"RoundNum", [&](const json& e, const std::string& p) { Reader::Int(e, p, c.RoundNum); }},
                    {"ChestList", [&](const json& e, const std::string& p) { Reader::List(e, p, c.ChestList, ReadChestPriority); }}});
}

void ReadEffectNode(const json& v, const std::string& path, DecoratorEffectNode& n) {
    Reader::Object(v, path,
                   {{"Index", [&](const json& e, const std::string& p) { Reader::Cell(e, p, n.Index); }},
                    {"Icon", [&](const json& e, const std::string& p) { Reader::String(e, p, n.Icon); }},
                    {"Prefab", [&](const json& e, const std::string& p) { Reader::String(e, p, n.Prefab); }}});
}

// ScriptName and ParamStr are kept as plain text; any text passes here, an empty one included.
void ReadDecorator(const json& v, const std::string& path, DecoratorData& d) {
    Reader::Object(v, path,
                   {{"ScriptName", [&](const json& e, const std::string& p) { Reader::String(e, p, d.ScriptName); }},
                    {"EffectNodes", [&](const json& e, const std::string& p) { Reader::List(e, p, d.EffectNodes, ReadEffectNode); }},
                    {"ParamStr", [&](const json& e, const std::string& p) { Reader::String(e, p, d.ParamStr); }}});
}

void ReadLevel(const json& v, LevelData& l) {
    // These four make a handler for one plain field. The handler outlives the call that made it,
    // which works because the capture refers to the member of l itself and not to the parameter.
    auto s = [](std::string& field) { return [&field](const json& e, const std::string& p) { Reader::String(e, p, field); }; };
    auto i = [](int32_t& field) { return [&field](const json& e, const std::string& p) { Reader::Int(e, p, field); }; };
    auto u = [](uint32_t& field) { return [&field](const json& e, const std::string& p) { Reader::UInt(e, p, field); }; };
    auto b = [](bool& field) { return [&field](const json& e, const std::string& p) { Reader::Bool(e, p, field); }; };
    // The table must name every member a layout may hold, since one unlisted name refuses the
    // whole level. The empty path makes top-level fields appear under their bare names.
    Reader::Object(
        v, "",
        {{"ID", i(l.ID)},
         {"BgName", s(l.BgName)},
         {"FgName", s(l.FgName)},
         {"DoorCenterOffset", [&](const json& e, const std::string& p) { Reader::Vector(e, p, l.DoorCenterOffset); }},
         {"Eff_PlayerEnter", s(l.Eff_PlayerEnter)},
         {"Eff_DoorOpen", s(l.Eff_DoorOpen)},
         {"Eff_DoorBroken", s(l.Eff_DoorBroken)},
         {"DoorType", [&](const json& e, const std::string& p) { Reader::Enum(e, p, l.DoorType, kDoorTypes); }},
         {"DoorName", s(l.DoorName)},
         {"DoorStuffingID", u(l.DoorStuffingID)},
         {"HasSubGoal2", b(l.HasSubGoal2)},
         {"ChestData", [&](const json& e, const std::string& p) { ReadChest(e, p, l.ChestData); }},
         {"HasSubGoal3", b(l.HasSubGoal3)},
         {"SubGoalBossID", u(l.SubGoalBossID)},
         {"GoalType", [&](const json& e, const std::string& p) { Reader::Enum(e, p, l.GoalType, kGoalTypes); }},
         {"GoalStuffingID", s(l.GoalStuffingID)},
         {"GoalCount", i(l.GoalCount)},
         {"GoalIcon", s(l.GoalIcon)},
         {"InitAngryGoblin", i(l.InitAngryGoblin)},
         {"IncAngryGoblin", i(l.IncAngryGoblin)},
         {"MaxAngryGoblin", i(l.MaxAngryGoblin)},
         {"AvailableColors",
          [&](const json& e, const std::string& p) {
              // The lambda adapts Enum, which also needs a table, to the three arguments List
              // passes. A colour listed twice is kept twice.
              Reader::List(e, p, l.AvailableColors,
                           [](const json& c, const std::string& cp, ETileColor& out) { Reader::Enum(c, cp, out, kTileColors); });
          }},
         {"PlayerIndex", [&](const json& e, const std::string& p) { Reader::Cell(e, p, l.PlayerIndex); }},
         {"DynamicBossList", [&](const json& e, const std::string& p) { Reader::List(e, p, l.DynamicBossList, ReadDynamicBoss); }},
         {"DecoratorList", [&](const json& e, const std::string& p) { Reader::List(e, p, l.DecoratorList, ReadDecorator); }},
         {"TileList", [&](const json& e, const std::string& p) { Reader::List(e, p, l.TileList, ReadTile); }}});

    // Refusals the running board cannot live with: no slot for the hero, no colour to fill with.
    const NodeIndex h = l.PlayerIndex;
    // Tested after the whole document is read, so a PlayerIndex that is absent is judged as well,
    // by its default. Each coordinate must lie in 0 to 6: (6, 0) passes and (7, 3) does not.
    if (h.x < 0 || h.x > 6 || h.y < 0 || h.y > 6) Reader::Fail("PlayerIndex", "cell " + h.ToString() + " is not one of the 49 board cells");
    if (l.AvailableColors.empty()) Reader::Fail("AvailableColors", "no colour for the random goblins");
}

// The JSON library turns a braced list of pairs that each begin with a text into an object, which
// is the form Reader::Cell expects.
json Cell(NodeIndex n) { return json{{"x", n.x}, {"y", n.y}}; }

LevelDataResult Refused(int32_t levelId, std::string field, const std::string& what) {
    LevelDataResult r;
    // Built before field is moved away on the next line. It reads like "Level 12, field GoalCount:
    // not a number", and the field part is left out when the whole document is at fault. Data
    // stays unset.
    r.Error = "Level " + std::to_string(levelId) + (field.empty() ? "" : ", field " + field) + ": " + what;
    r.Field = std::move(field);
    return r;
}

}  // namespace

const char* EnumName(ETileType v) { return NameIn(kTileTypes, v); }
const char* EnumName(EGoalType v) { return NameIn(kGoalTypes, v); }
const char* EnumName(EBossAppearType v) { return NameIn(kAppearTypes, v); }
const char* EnumName(EDoorType v) { return NameIn(kDoorTypes, v); }
const char* EnumName(ETileColor v) { return NameIn(kTileColors, v); }

// Index is left out on purpose of the copy: the tile takes over the other's content but stays on
// its own cell.
void TileData::CopyValue(const TileData& other) {
    Type = other.Type;
    IsRandomColor = other.IsRandomColor;
    Color = other.Color;
    StuffingID = other.StuffingID;
}

// Fills in all four colours and one default tile for each board cell; the other fields keep their
// values. Tiles go row by row, so the tile of row 2, column 3 is entry 2 * 7 + 3 = 17.
void LevelData::Initialize() {
    AvailableColors = {ETileColor::Color1, ETileColor::Color2, ETileColor::Color3, ETileColor::Color4};
    TileList.clear();
    TileList.reserve(49);
    for (int32_t row = 0; row < 7; ++row)
        for (int32_t column = 0; column < 7; ++column) {
            TileData tile;
            tile.Index = NodeIndex(row, column);
            TileList.push_back(tile);
        }
}

LevelDataResult LevelData::FromJson(std::string_view text, int32_t levelId) {
    // The last argument turns parse exceptions off, so broken or empty text comes back as a
    // discarded value that the next line tests.
    json document = json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) return Refused(levelId, "", "the layout is not JSON");
    return FromDocument(document, levelId);
}

LevelDataResult LevelData::FromDocument(const json& document, int32_t levelId) {
    // Filled as a local, so a refusal halfway through drops the partly read level and the caller
    // never gets it. The levelId argument only names the level in error texts; the level's own ID
    // comes from the document.
    LevelData level;
    try {
        ReadLevel(document, level);
    } catch (const ReadError& e) {
        return Refused(levelId, e.field, e.what);
    }
    LevelDataResult r;
    r.Data = std::move(level);
    return r;
}

LevelDataResult LevelData::Load(int32_t levelId) {
    const std::string path = AssetPath(levelId);
    std::optional<json> document = Config::LoadDataAsset(path);
    // No field is named, because nothing has been read yet; the path in the text tells which asset
    // was wanted.
    if (!document) return Refused(levelId, "", "the layout " + path + " cannot be loaded");
    return FromDocument(*document, levelId);
}

std::string LevelData::AssetPath(int32_t levelId) { return ABSourcePath::GetLevelConfigPath(std::to_string(levelId)); }

json LevelData::ToJson() const {
    // The lists start as arrays, not as null values, so an empty one is written as [] and
    // Reader::List accepts it again.
    json tiles = json::array();
    for (const TileData& t : TileList)
        tiles.push_back({{"Index", Cell(t.Index)},
                         {"Type", EnumName(t.Type)},
                         {"IsRandomColor", t.IsRandomColor},
                         {"Color", EnumName(t.Color)},
                         {"StuffingID", t.StuffingID}});
    json bosses = json::array();
    for (const DynamicBossData& b : DynamicBossList)
        bosses.push_back({{"BossID", b.BossID}, {"BossAppearType", EnumName(b.BossAppearType)}, {"RoundNum", b.RoundNum}});
    json chests = json::array();
    for (const ChestPriority& c : ChestData.ChestList) chests.push_back({{"ID", c.ID}, {"Ratio", c.Ratio}});
    json decorators = json::array();
    for (const DecoratorData& d : DecoratorList) {
        // A fresh array for each decorator, since its content is moved into the entry below.
        json nodes = json::array();
        for (const DecoratorEffectNode& n : d.EffectNodes)
            nodes.push_back({{"Index", Cell(n.Index)}, {"Icon", n.Icon}, {"Prefab", n.Prefab}});
        decorators.push_back({{"ScriptName", d.ScriptName}, {"EffectNodes", std::move(nodes)}, {"ParamStr", d.ParamStr}});
    }
    json colors = json::array();
    for (ETileColor c : AvailableColors) colors.push_back(EnumName(c));

    // A field added to LevelData needs a line here and an entry in ReadLevel. With the line alone,
    // the reader would refuse the written layout because of an unknown field. The order of the
    // lines does not matter, as this JSON type keeps its keys sorted.
    json out = json::object();
    out["ID"] = ID;
    out["BgName"] = BgName;
    out["FgName"] = FgName;
    // The floats are widened to double here, and Reader::Float narrows them back to the same
    // finite value.
    out["DoorCenterOffset"] = {{"x", DoorCenterOffset.x}, {"y", DoorCenterOffset.y}, {"z", DoorCenterOffset.z}};
    out["Eff_PlayerEnter"] = Eff_PlayerEnter;
    out["Eff_DoorOpen"] = Eff_DoorOpen;
    out["Eff_DoorBroken"] = Eff_DoorBroken;
    out["DoorType"] = EnumName(DoorType);
    out["DoorName"] = DoorName;
    out["DoorStuffingID"] = DoorStuffingID;
    out["HasSubGoal2"] = HasSubGoal2;
    out["ChestData"] = {{"AppearType", EnumName(ChestData.AppearType)}, {"RoundNum", ChestData.RoundNum}, {"ChestList", std::move(chests)}};
    out["HasSubGoal3"] = HasSubGoal3;
    out["SubGoalBossID"] = SubGoalBossID;
    out["GoalType"] = EnumName(GoalType);
    out["GoalStuffingID"] = GoalStuffingID;
    out["GoalCount"] = GoalCount;
    out["GoalIcon"] = GoalIcon;
    out["InitAngryGoblin"] = InitAngryGoblin;
    out["IncAngryGoblin"] = IncAngryGoblin;
    out["MaxAngryGoblin"] = MaxAngryGoblin;
    // Moved, like the other lists: each is used once, so none may be read after its line.
    out["AvailableColors"] = std::move(colors);
    out["PlayerIndex"] = Cell(PlayerIndex);
    out["DynamicBossList"] = std::move(bosses);
    out["DecoratorList"] = std::move(decorators);
    out["TileList"] = std::move(tiles);
    return out;
}
