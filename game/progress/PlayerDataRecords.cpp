/*
 * Turns the four save records into JSON and back, and holds the record operations that need the
 * config or the message centre. Writing builds each object member by member. Reading passes each
 * known member through a checking reader that throws std::invalid_argument with the member's name
 * when the value does not fit. Each from_json fills a fresh record and moves it into the target
 * only at the end, so a failed read leaves the target as it was and an absent member keeps its
 * new-player value.
 */
#include "progress/PlayerDataRecords.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "framework/messaging/MessageCenter.h"
#include "framework/messaging/MessageID.h"
#include "progress/ProgressMath.h"

using Json = SaveFileJson;

namespace {

// Marked noreturn so that a reader such as ReadState can end in this call without returning a
// value.
[[noreturn]] void Bad(std::string_view member, std::string_view what) {
    throw std::invalid_argument(std::string(member) + ": " + std::string(what));
}

// The JSON library keeps unsigned and signed integers apart, so each kind has its own range check.
// 2147483647 passes, 2147483648 is out of range, and 2.0 is refused because it is stored as a
// floating-point number.
int32_t ReadInt(const Json& j, std::string_view member) {
    if (!j.is_number_integer()) Bad(member, "not a whole number");
    if (j.is_number_unsigned()) {
        // Compared as unsigned before any narrowing: read as int64_t, a huge value such as
        // 18446744073709551615 would turn into -1 and pass.
        if (j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Bad(member, "out of range");
        return static_cast<int32_t>(j.get<uint64_t>());
    }
    const int64_t v = j.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) Bad(member, "out of range");
    return static_cast<int32_t>(v);
}

uint32_t ReadUint(const Json& j, std::string_view member) {
    if (!j.is_number_integer()) Bad(member, "not a whole number");
    // A value stored as signed is still accepted when it is zero or more; after this check the
    // unsigned read below cannot wrap.
    if (!j.is_number_unsigned()) {
        if (j.get<int64_t>() < 0) Bad(member, "negative");
    }
    const uint64_t v = j.get<uint64_t>();
    if (v > std::numeric_limits<uint32_t>::max()) Bad(member, "out of range");
    return static_cast<uint32_t>(v);
}

// One bad element throws and so rejects the whole list; nothing is skipped or replaced.
std::vector<uint32_t> ReadUintList(const Json& j, std::string_view member) {
    if (!j.is_array()) Bad(member, "not an array");
    std::vector<uint32_t> out;
    out.reserve(j.size());
    for (const Json& e : j) out.push_back(ReadUint(e, member));
    return out;
}

// These names are part of the save format and must match those in ReadState; renaming one makes
// existing saves that contain it unreadable.
const char* StateName(ETaskState s) {
    switch (s) {
        case ETaskState::Unlock: return "Unlock";
        case ETaskState::Unclaimed: return "Unclaimed";
        case ETaskState::Finished: return "Finished";
    }
    return "Unlock";  // not reached: every state is named above
}

// The match is exact and case-sensitive, and a number is refused even if it equals an enum value.
// A new state needs a name here and in StateName.
ETaskState ReadState(const Json& j, std::string_view member) {
    if (!j.is_string()) Bad(member, "a task state must be a name");
    const auto& text = j.get_ref<const std::string&>();
    if (text == "Unlock") return ETaskState::Unlock;
    if (text == "Unclaimed") return ETaskState::Unclaimed;
    if (text == "Finished") return ETaskState::Finished;
    Bad(member, "unknown task state \"" + text + "\"");
}

Json WriteDate(const engine::DateTime& t) { return t.ToIsoString(); }

engine::DateTime ReadDate(const Json& j, std::string_view member) {
    // Checked first so that a wrong kind is reported with the member's name; get_ref would throw
    // the library's own exception type instead.
    if (!j.is_string()) Bad(member, "a date-time must be text");
    auto t = engine::DateTime::ParseIso(j.get_ref<const std::string&>());
    if (!t) Bad(member, "not a date-time");
    return *t;
}

// Non-empty: [{"Key": k, "Value": v}, ...] in insertion order; empty: {}.
template <class V, class W>
Json WriteMap(const engine::OrderedMap<uint32_t, V>& map, W writeValue) {
    if (map.Empty()) return Json::object();
    // An array keeps the map's order and lets the keys stay numbers, where the members of a JSON
    // object could only have text keys.
    Json a = Json::array();
    for (const auto& [k, v] : map) {
        Json e = Json::object();
        e["Key"] = k;
        e["Value"] = writeValue(v);
        a.push_back(std::move(e));
    }
    return a;
}

// Reads what WriteMap writes, and also takes [] as an empty map, since the loop then has nothing
// to do. V stands only in the return type, so callers must name it.
template <class V, class R>
engine::OrderedMap<uint32_t, V> ReadMap(const Json& j, std::string_view member, R readValue) {
    engine::OrderedMap<uint32_t, V> map;
    if (j.is_object()) {
        if (!j.empty()) Bad(member, "a map must be an array of Key/Value entries, or {} when empty");
        return map;
    }
    if (!j.is_array()) Bad(member, "a map must be an array of Key/Value entries, or {} when empty");
    for (const Json& e : j) {
        // Must come before the lookups below: indexing a const JSON object with a key it lacks is
        // undefined behaviour. Other members of an entry are ignored.
        if (!e.is_object() || !e.contains("Key") || !e.contains("Value")) Bad(member, "an entry needs Key and Value");
        map.Set(ReadUint(e["Key"], member), readValue(e["Value"], member));
    }
    return map;
}

// An absent member is passed over, but one that is present as null goes to the reader and is
// refused there. Members that no caller asks for are ignored.
template <class F>
void Member(const Json& j, const char* name, F read) {
    auto it = j.find(name);
    if (it != j.end()) read(*it, name);
}

// Needed because find on a non-object finds nothing: without this check an array or a number would
// load as a complete new-player record.
void RequireObject(const Json& j, const char* record) {
    if (!j.is_object()) throw std::invalid_argument(std::string("a ") + record + " record must be a JSON object");
}

}  // namespace

// ---- PlayerDataBase

bool PlayerDataBase::operator==(const PlayerDataBase& o) const {
    // The kind of the time is compared as well, so two records whose times are equal but differ in
    // kind are not equal.
    return HP == o.HP && CurMainLineGuideID == o.CurMainLineGuideID && DailyTaskList == o.DailyTaskList &&
           DailyTaskDataCount == o.DailyTaskDataCount && DTDailyTime == o.DTDailyTime && DTDailyTime.Kind() == o.DTDailyTime.Kind();
}

void to_json(Json& j, const PlayerDataBase& r) {
    j = Json::object();
    j["HP"] = r.HP;
    j["CurMainLineGuideID"] = r.CurMainLineGuideID;
    j["DailyTaskList"] = WriteMap(r.DailyTaskList, [](ETaskState s) { return Json(StateName(s)); });
    j["DailyTaskDataCount"] = WriteMap(r.DailyTaskDataCount, [](int32_t v) { return Json(v); });
    j["DTDailyTime"] = WriteDate(r.DTDailyTime);
}

void from_json(const Json& j, PlayerDataBase& r) {
    RequireObject(j, "PlayerDataBase");
    PlayerDataBase out;
    Member(j, "HP", [&](const Json& v, const char* n) { out.HP = ReadInt(v, n); });
    Member(j, "CurMainLineGuideID", [&](const Json& v, const char* n) { out.CurMainLineGuideID = ReadInt(v, n); });
    Member(j, "DailyTaskList", [&](const Json& v, const char* n) { out.DailyTaskList = ReadMap<ETaskState>(v, n, ReadState); });
    Member(j, "DailyTaskDataCount", [&](const Json& v, const char* n) { out.DailyTaskDataCount = ReadMap<int32_t>(v, n, ReadInt); });
    Member(j, "DTDailyTime", [&](const Json& v, const char* n) { out.DTDailyTime = ReadDate(v, n); });
    r = std::move(out);
}

// ---- PlayerDataSource

bool PlayerDataSource::AddSourceNum(uint32_t id, int num) {
    // A missing id starts at 0. With count 5 and num -8 the sum is -3: the message goes out, the
    // count ends at 0 and the result is false. False does not mean that the spend was refused, so
    // a caller that must not overspend checks the count first.
    int32_t& count = SourceNumData[id];
    count = ProgressMath::SaturatingAdd(count, num);
    MessageCenter::SendMessage(MessageID::UI_SOURCE_CHANGE);
    // A listener may have changed the map; look the entry up again.
    int32_t& now = SourceNumData[id];
    if (now < 0) {
        now = 0;
        return false;
    }
    return true;
}

void to_json(Json& j, const PlayerDataSource& r) {
    j = Json::object();
    j["SourceNumData"] = WriteMap(r.SourceNumData, [](int32_t v) { return Json(v); });
}

void from_json(const Json& j, PlayerDataSource& r) {
    RequireObject(j, "PlayerDataSource");
    PlayerDataSource out;
    Member(j, "SourceNumData", [&](const Json& v, const char* n) { out.SourceNumData = ReadMap<int32_t>(v, n, ReadInt); });
    r = std::move(out);
}

// ---- PlayerDataEquip

void to_json(Json& j, const PlayerDataEquip& r) {
    j = Json::object();
    j["UsedWeapon"] = r.UsedWeapon;
    j["UsedWeaponList"] = r.UsedWeaponList;
    j["UsedArmor"] = r.UsedArmor;
    j["UsedMedicine"] = r.UsedMedicine;
    j["WeaponDurability"] = WriteMap(r.WeaponDurability, [](int32_t v) { return Json(v); });
    j["TipWeaponUnlock"] = r.TipWeaponUnlock;
}

void from_json(const Json& j, PlayerDataEquip& r) {
    RequireObject(j, "PlayerDataEquip");
    PlayerDataEquip out;
    // An absent member keeps the three empty slots of the constructor, while a present one
    // replaces the vector as a whole.
    Member(j, "UsedWeapon", [&](const Json& v, const char* n) { out.UsedWeapon = ReadUintList(v, n); });
    Member(j, "UsedWeaponList", [&](const Json& v, const char* n) { out.UsedWeaponList = ReadUintList(v, n); });
    Member(j, "UsedArmor", [&](const Json& v, const char* n) { out.UsedArmor = ReadUint(v, n); });
    Member(j, "UsedMedicine", [&](const Json& v, const char* n) { out.UsedMedicine = ReadUint(v, n); });
    Member(j, "WeaponDurability", [&](const Json& v, const char* n) { out.WeaponDurability = ReadMap<int32_t>(v, n, ReadInt); });
    Member(j, "TipWeaponUnlock", [&](const Json& v, const char* n) { out.TipWeaponUnlock = ReadUintList(v, n); });
    r = std::move(out);
}

// ---- PlayerDataChest

void PlayerDataChest::ResetChestData() {
    // The chain starts at LastOpenTime, so that must hold the wanted start when this is called.
    // From 12:00, chests waiting 10 and 20 minutes get 12:10 and 12:30.
    engine::DateTime t = LastOpenTime;
    for (ChestTimeData& chest : ChestOpenTimeList) {
        const auto* row = Config::ConfigManger::Instance().GetData<Config::ChestData>(chest.chestID);
        // A chest without a config row keeps its stored time and adds no waiting to the chests
        // behind it.
        if (!row) continue;
        t = ProgressMath::AddClamped(t, engine::TimeSpan(static_cast<int64_t>(row->OpenTime) * engine::TimeSpan::TicksPerMinute));
        chest.chestOpenTime = t;
    }
}

void to_json(Json& j, const PlayerDataChest& r) {
    j = Json::object();
    // Unlike a map, an empty list is written as [], and the reader below accepts nothing but an
    // array.
    Json list = Json::array();
    for (const ChestTimeData& c : r.ChestOpenTimeList) {
        Json e = Json::object();
        e["chestID"] = c.chestID;
        e["chestOpenTime"] = WriteDate(c.chestOpenTime);
        list.push_back(std::move(e));
    }
    j["ChestOpenTimeList"] = std::move(list);
    j["LastOpenTime"] = WriteDate(r.LastOpenTime);
}

void from_json(const Json& j, PlayerDataChest& r) {
    RequireObject(j, "PlayerDataChest");
    PlayerDataChest out;
    Member(j, "ChestOpenTimeList", [&](const Json& v, const char* n) {
        if (!v.is_array()) Bad(n, "not an array");
        for (const Json& e : v) {
            if (!e.is_object()) Bad(n, "a chest must be an object");
            // ChestTimeData has no default constructor, so its values are gathered here first. An
            // absent chestID stays 0 and an absent time keeps the default date-time.
            uint32_t id = 0;
            engine::DateTime t;
            Member(e, "chestID", [&](const Json& x, const char* m) { id = ReadUint(x, m); });
            Member(e, "chestOpenTime", [&](const Json& x, const char* m) { t = ReadDate(x, m); });
            out.ChestOpenTimeList.emplace_back(id, t);
        }
    });
    Member(j, "LastOpenTime", [&](const Json& v, const char* n) { out.LastOpenTime = ReadDate(v, n); });
    r = std::move(out);
}
