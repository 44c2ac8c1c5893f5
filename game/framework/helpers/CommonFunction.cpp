// Game rules of CommonFunction: geometry, colours, goals, drops, costs, cells, texts, random.
#include "framework/helpers/CommonFunction.h"

#include <algorithm>
#include <cmath>

#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/EquipData.h"
#include "Config/LanguageData.h"
#include "Config/BlockData.h"
#include "Config/MonsterData.h"
#include "Config/Const.h"
#include "engine/core/Random.h"
#include "engine/system/Clock.h"
#include "engine/system/Log.h"
#include "progress/TaskKillData.h"
#include "units/BlockUnit.h"
#include "units/Boss.h"
#include "units/SourceUnitBase.h"

namespace {

// Empty until MRandom or SeedMRandom fills it, which is how MRandom tells "not seeded yet" from a
// generator in use. Both work on this one object through the reference.
std::optional<GameRandom>& SharedRandom() {
    static std::optional<GameRandom> random;
    return random;
}

}  // namespace

// NodeIndex counts rows in x and columns in y, so x is checked against the row count.
bool CommonFunction::IsNodeIndexValid(NodeIndex i) {
    return i.x >= 0 && i.x < Const::BOARD_ROWS && i.y >= 0 && i.y < Const::BOARD_COLUMNS;
}

// Only the signs matter, not the distance: (2,-3) gives Up, (0,-3) gives Left.
EDirection CommonFunction::GetDirectionByOffset(NodeIndex d) {
    if (d.x > 0) return EDirection::Up;
    if (d.x < 0) return EDirection::Down;
    if (d.y > 0) return EDirection::Right;
    if (d.y < 0) return EDirection::Left;
    engine::Log::Error("GetDirectionByOffset error: " + d.ToString());
    return EDirection::None;
}

// Offsets on the board, where x is the row: Up adds 1 to x. GetPosOffsetByDirection puts the same
// step in y, so the two results must not be mixed. Any other direction gives no step.
NodeIndex CommonFunction::GetNodeIndexOffsetByDirection(EDirection direction) {
    switch (direction) {
        case EDirection::Left: return {0, -1};
        case EDirection::Right: return {0, 1};
        case EDirection::Up: return {1, 0};
        case EDirection::Down: return {-1, 0};
        default: return {0, 0};
    }
}

engine::Vector2 CommonFunction::GetPosOffsetByDirection(EDirection direction) {
    switch (direction) {
        case EDirection::Left: return {-1, 0};
        case EDirection::Right: return {1, 0};
        case EDirection::Up: return {0, 1};
        case EDirection::Down: return {0, -1};
        default: return {0, 0};
    }
}

// The absolute value is taken before the sign is set, so a scale that is already mirrored does not
// flip back on a second call. A column offset of 0 counts as facing left.
engine::Vector3 CommonFunction::GetDirScale(engine::Vector3 scale, NodeIndex faceTo) {
    scale.x = faceTo.y > 0 ? -std::fabs(scale.x) : std::fabs(scale.x);
    return scale;
}

// Equal x positions match neither branch, so the unit keeps the facing it had, unlike the overload
// above.
engine::Vector3 CommonFunction::GetDirScale(engine::Vector3 scale, engine::Vector3 from, engine::Vector3 to) {
    if (to.x > from.x) scale.x = -std::fabs(scale.x);
    else if (to.x < from.x) scale.x = std::fabs(scale.x);
    return scale;
}

// The factor is 180 divided by pi. Angles run counterclockwise from the positive x axis: (1,0)
// gives 0, (0,1) gives 90 and (0,-1) gives -90.
float CommonFunction::Get2DQuaternion(engine::Vector2 direction) {
    return std::atan2(direction.y, direction.x) * 57.29578f;
}

// The order of the arguments matters. Player matches everything only as c1, and Last is accepted
// after any colour only as c2; All is a wildcard on either side.
bool CommonFunction::IsRightColor(EUnitColor c1, EUnitColor c2) {
    if (c1 == EUnitColor::All || c1 == EUnitColor::Player || c2 == EUnitColor::All) return true;
    return c1 == c2 || c2 == EUnitColor::Last;
}

engine::Color CommonFunction::GetSlotColorValue(EUnitColor color) {
    switch (color) {
        case EUnitColor::Color1: return Const::ColorConfig::Color1;
        case EUnitColor::Color2: return Const::ColorConfig::Color2;
        case EUnitColor::Color3: return Const::ColorConfig::Color3;
        case EUnitColor::Color4: return Const::ColorConfig::Color4;
        case EUnitColor::All: return Const::ColorConfig::ColorAll;
        default: return engine::Color::Clear();
    }
}

// Extra flags in `current` do no harm, and a `wanted` without flags is always complete.
bool CommonFunction::JudgeGoalComplete(EGoalCompleteSign current, EGoalCompleteSign wanted) {
    return (current & wanted) == wanted;
}

// Splits twice, by ';' into entries and by ',' into fields: "5,30;7,20" gives {5,30} and {7,20}.
// An entry with a bad number is kept with 0 in that field rather than dropped.
std::optional<std::vector<MonsterDrop>> CommonFunction::ParseDropList(uint32_t, std::string_view cell) {
    if (IsConfigStringNull(cell)) return std::nullopt;
    std::vector<MonsterDrop> list;
    for (const auto& part : Config::ConfigParse::ToStringList(cell, ';').value_or(std::vector<std::string>{})) {
        if (IsConfigStringNull(part)) continue;
        const auto pieces = Config::ConfigParse::ToStringList(part, ',').value_or(std::vector<std::string>{});
        MonsterDrop drop;
        if (!pieces.empty()) drop.ID = Config::ConfigParse::TryParseUint(pieces[0]).value_or(0);
        if (pieces.size() > 1) drop.Ratio = Config::ConfigParse::TryParseInt(pieces[1]).value_or(0);
        list.push_back(drop);
    }
    if (list.empty()) return std::nullopt;
    list.shrink_to_fit();
    return list;
}

bool CommonFunction::RandomDropSourceID(const std::optional<std::vector<MonsterDrop>>& list, uint32_t& id) {
    id = 0;
    if (!list || list->empty()) return false;
    return PickDropSourceID(*list, engine::Random::Range(0, 100), id);
}

// Each ratio takes the next slice of the roll. With {5,30} and {7,20}, a roll of 35 misses the
// first entry, becomes 5 and hits the second, giving id 7; rolls of 50 and above hit nothing. When
// the ratios add up to more than 100, the order decides which entries lose their share.
bool CommonFunction::PickDropSourceID(const std::vector<MonsterDrop>& list, int roll, uint32_t& id) {
    id = 0;
    int64_t r = roll;
    for (const auto& drop : list) {
        if (r < drop.Ratio) {
            id = drop.ID;
            return true;
        }
        r -= drop.Ratio;
    }
    return false;
}

std::vector<uint32_t> CommonFunction::GetAllDropSource(std::string_view layoutName, const std::vector<uint32_t>& dynamicBossIds,
                                                       const std::vector<DropTile>& tiles) {
    std::vector<uint32_t> all;
    auto& config = Config::ConfigManger::Instance();
    // Keeps the first occurrence of each id, so the result stays in the order the drops were met.
    auto add = [&](const std::optional<std::vector<MonsterDrop>>& drops) {
        if (!drops) return;
        for (const auto& d : *drops)
            if (std::find(all.begin(), all.end(), d.ID) == all.end()) all.push_back(d.ID);
    };
    // A missing row is logged and skipped; the survey goes on with the remaining ids.
    auto addBoss = [&](uint32_t id) {
        if (const auto* row = config.GetData<Config::MonsterData>(id)) add(row->DropList);
        else engine::Log::Error(std::string(layoutName) + " 找不到 BossID = " + std::to_string(id));
    };
    for (uint32_t id : dynamicBossIds) addBoss(id);
    for (const auto& tile : tiles) {
        if (tile.isBoss) {
            addBoss(tile.id);
        } else if (const auto* row = config.GetData<Config::BlockData>(tile.id)) {
            add(row->DropList);
        } else {
            engine::Log::Error(std::string(layoutName) + " 找不到 BlockID = " + std::to_string(tile.id));
        }
    }
    return all;
}

bool CommonFunction::CreateTaskKillData(ESlotType type, const GameLogic::StuffingBase* unit, TaskKillData& data) {
    // Set before the switch, so a false return still leaves `data` with a defined value.
    data = {ETaskKillType::Source, 0};
    switch (type) {
        case ESlotType::Goblin:
            data = {ETaskKillType::Goblin, 0};
            return true;
        case ESlotType::Boss:
            // The slot type alone is not trusted: the cast gives null for a null unit or one of
            // another class, and the call then returns false. A boss without its configuration row
            // still counts, with id 0.
            if (const auto* boss = dynamic_cast<const GameLogic::Boss*>(unit)) {
                data = {ETaskKillType::Monster, boss->MonsterData ? boss->MonsterData->ID : 0};
                return true;
            }
            return false;
        case ESlotType::Block:
            if (const auto* block = dynamic_cast<const GameLogic::BlockUnit*>(unit)) {
                data = {ETaskKillType::Block, block->BlockData ? block->BlockData->ID : 0};
                return true;
            }
            return false;
        case ESlotType::Source:
            if (const auto* source = dynamic_cast<const GameLogic::SourceUnitBase*>(unit)) {
                data = {ETaskKillType::Source, source->SourceID};
                return true;
            }
            return false;
        default: return false;
    }
}

bool CommonFunction::IsWeaponType(EEquipType type) {
    return type == EEquipType::Sword || type == EEquipType::Shield || type == EEquipType::Bow;
}

// Both limits apply to the entries that fall short. Lacking 12 and 8 passes (20 in two entries),
// 12 and 9 fails on the sum, and three entries lacking 1 each fail on the count.
bool CommonFunction::CanGuideSmithyWeaponCreate(const std::vector<ResDrop>& createList, const std::function<int32_t(uint32_t)>& owned) {
    int shortEntries = 0;
    int64_t missing = 0;
    for (const auto& cost : createList) {
        // Widened to 64 bits before subtracting, so a surplus comes out negative instead of
        // wrapping round.
        const int64_t lack = static_cast<int64_t>(cost.SourceNum) - owned(cost.SourceID);
        if (lack > 0) {
            ++shortEntries;
            missing += lack;
        }
    }
    if (shortEntries == 0) return true;
    return missing <= 20 && shortEntries < 3;
}

bool CommonFunction::IsConfigStringNull(std::string_view text) { return Config::ConfigParse::StringIsNull(text); }

// Only the exact text "0" is replaced; "00" or "0,1" comes back unchanged.
std::string CommonFunction::SetConfigStringToEmptyIf0(std::string_view text) {
    return text == ConfigNullStr ? std::string() : std::string(text);
}

// Empty parts in the middle are kept and just one at the end is dropped: "a;;b;" gives "a", "" and
// "b".
std::vector<std::string> CommonFunction::ToStringList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    // The loop adds at least one part even for an empty text, so back() has an element to look at.
    if (parts.back().empty()) parts.pop_back();
    return parts;
}

namespace {

// Empty parts are skipped, so "1,,2" gives two numbers and positions can shift against the text.
// The first bad part throws and no partial list is returned. `kind` carries its article for the
// message, as in "is not a signed 32-bit number".
template <typename T, typename Parse>
std::vector<T> ParseParts(const std::vector<std::string>& parts, Parse parse, const char* kind) {
    std::vector<T> out;
    for (const auto& part : parts) {
        if (part.empty()) continue;
        const auto value = parse(part);
        if (!value) throw Config::ConfigCellError("\"" + part + "\" is not " + kind + " 32-bit number");
        out.push_back(*value);
    }
    return out;
}

}  // namespace

std::vector<int32_t> CommonFunction::ToIntList(std::string_view text, char separator) {
    return ParseParts<int32_t>(ToStringList(text, separator), Config::ConfigParse::TryParseInt, "a signed");
}

std::vector<uint32_t> CommonFunction::ToUintList(std::string_view text, char separator) {
    return ParseParts<uint32_t>(ToStringList(text, separator), Config::ConfigParse::TryParseUint, "an unsigned");
}

// The separator after the last value does not disturb reading back, since ToStringList drops the
// empty last part: {1,2} becomes "1,2," and ToIntList gives {1,2} again.
std::string CommonFunction::ListToString(const std::vector<int32_t>& values, char separator) {
    std::string out;
    for (int32_t v : values) {
        out += std::to_string(v);
        out += separator;
    }
    return out;
}

// An unknown id and a row with empty Content look the same to the caller.
std::string CommonFunction::GetStringData(uint32_t id) {
    const auto* row = Config::ConfigManger::Instance().GetData<Config::LanguageData>(id);
    return row ? row->Content : std::string();
}

// Removes one mark per call, along with anything after it: "A(Clone)(Clone)" becomes "A(Clone)".
std::string CommonFunction::RemoveCloneStr(std::string_view text) {
    const auto pos = text.rfind("(Clone)");
    return std::string(pos == std::string_view::npos ? text : text.substr(0, pos));
}

GameRandom& CommonFunction::MRandom() {
    auto& random = SharedRandom();
    if (!random) {
        const auto now = engine::Clock::Get().WallNow().time_since_epoch();
        // The cast keeps the low 32 bits of the millisecond count, which may be negative. After
        // SeedMRandom this branch is not reached, so a fixed seed stays in force.
        random.emplace(static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
    }
    return *random;
}

// Replaces a generator already in use as well, so the sequence starts over from the seed.
void CommonFunction::SeedMRandom(int32_t seed) { SharedRandom().emplace(seed); }

// Works in whole hundredths: 0.5 and 1.25 become 50 and 125, so the draw gives 0.50 to 1.24. An
// empty range leaves the generator where it was, and later draws do not shift.
float CommonFunction::NextFloat(GameRandom& random, float min, float max) {
    const int a = static_cast<int>(std::lround(min * 100.0f));
    const int b = static_cast<int>(std::floor(max * 100.0f));
    if (a < b) return static_cast<float>(random.Next(a, b)) * 0.01f;
    return static_cast<float>(a) * 0.01f;
}
