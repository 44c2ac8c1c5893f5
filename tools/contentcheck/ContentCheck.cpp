/*
 * Validates a built data directory and returns its problems as lines of text. CheckDataDir loads
 * the Config tables into the shared ConfigManger, and the checks then append to one error list,
 * mostly through a Checker. CheckRanges has to run before CheckTables, because it collects the
 * range names that the monster rows are tested against. The tables are then cleared and
 * ReferencedAssets loads them again by itself, gathers the asset names used by tables, level
 * layouts and code constants, and looks them up in the bundle index. A problem seldom stops the
 * run, so one pass reports as much as it can; tables that fail to load end it at once.
 */
#include "ContentCheck.h"

#include "BundleSource.h"

#include <algorithm>
#include <map>
#include <set>

#include "Config/BlockData.h"
#include "Config/BuildingData.h"
#include "Config/ChapterData.h"
#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/Const.h"
#include "Config/ConstStringData.h"
#include "Config/CurveData.h"
#include "Config/EquipData.h"
#include "Config/LanguageData.h"
#include "Config/MonsterData.h"
#include "Config/RangeData.h"
#include "Config/ScriptableConfigManager.h"
#include "Config/SourceData.h"
#include "Config/TaskDailyData.h"
#include "Config/TestConfigData.h"
#include "board/CameraData.h"
#include "board/LevelData.h"
#include "board/SelectionLineData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "resources/ABSourcePath.h"

namespace contentcheck {

namespace {

using namespace Config;

// Text ids the game reads by number: hints, lock texts, level title, task and pavilion texts.
const std::map<uint32_t, int> kRequiredTexts = {
    {5, 0}, {6, 0}, {10, 0}, {11, 0}, {12, 1}, {13, 1}, {14, 1}, {15, 0}, {16, 0}, {21, 0}, {22, 1}};
// The unit classes of the boss factory and the number of CustomParams fields each reads.
const std::map<std::string, size_t> kBossScripts = {{"Boss_LittleBuddha", 2}, {"Boss_Plant", 1}, {"Boss_SnowMan", 4},
                                                    {"Elite_1", 2},          {"Elite_2", 3},    {"Elite_Snow", 4},
                                                    {"Elite_Vine", 1}};
// CustomParams fields read as integers, by script (the others are sound names).
const std::map<std::string, std::vector<size_t>> kIntegerParams = {
    {"Boss_LittleBuddha", {0}}, {"Boss_SnowMan", {0, 1, 2}}, {"Elite_1", {0, 1}},
    {"Elite_2", {0, 1, 2}},     {"Elite_Snow", {0, 1, 2, 3}}, {"Elite_Vine", {0}}};
// Task types the game counts (3 and 6 are never fed; 0 only for the guide's task).
const std::set<int32_t> kFedTaskTypes = {1, 2, 4, 5, 7, 8, 9, 10, 11};
// The three guide ids are tied together in CheckTables: task 99 is excused from the type and
// target tests but must exist and give chest 999, that chest must have a row, and weapon 101,
// where it has a row, must be a sword.
constexpr uint32_t kGuideTaskId = 99;
constexpr uint32_t kGuideChestId = 999;
constexpr uint32_t kGuideWeaponId = 101;
// The inn's claim effect, a screen template the code names.
constexpr const char* kInnClaimEffect = "UI_Eff_Renwu";

// Object templates that exist now: one named but missing fails the check, as a sprite does.
bool IsBuiltTemplate(const AssetRef& ref) {
    // A match at position 0 means the name starts with the prefix, so "OpenBox_2" qualifies and
    // "Old_OpenBox_2" does not. This matters for references that are not strict: a match here
    // turns a missing template into a failure, while other optional templates are passed over.
    return ref.kind == "screen template" &&
           (ref.name.rfind("OpenBox_", 0) == 0 || ref.name.rfind("Weapon_", 0) == 0 || ref.name == kInnClaimEffect);
}

// Gives the highest placeholder index plus one, not the number of placeholders. "{0} of {1}" gives
// 2, "{0} and {0}" gives 1, and "{1}" alone still gives 2. Indexes 0 to 3 are looked for, and the
// braces must hold the bare digit.
int Placeholders(const std::string& text) {
    int n = 0;
    for (int i = 0; i < 4; ++i)
        if (text.find("{" + std::to_string(i) + "}") != std::string::npos) n = i + 1;
    return n;
}

// Gathers failures for the check functions and offers the lookups they share. It keeps a reference
// to the caller's error list, so that list must outlive it, and messages appear in the order the
// checks run.
class Checker {
public:
    explicit Checker(std::vector<std::string>& errors) : errors_(errors) {}

    void Fail(const std::string& where, const std::string& what) { errors_.push_back(where + ": " + what); }
    static std::string Row(const char* table, uint32_t id, const char* field) {
        return std::string("Config/") + table + " row " + std::to_string(id) + ", field " + field;
    }

    // Gives the rows of a table for looping and tests the table itself on the way: a missing table
    // is one failure, and so is each row whose id does not rise. The tests run on each call, so
    // asking twice for the same table would report its problems twice.
    template <typename T>
    const std::vector<const T*>& Rows() {
        // Static because the function returns a reference. A missing table hands out this empty
        // list, so the caller's loop simply runs zero times and needs no null test.
        static const std::vector<const T*> none;
        const auto* list = ConfigManger::Instance().GetDataList<T>();
        if (!list) {
            Fail(std::string("Config/") + T::kTableName, "the table is missing");
            return none;
        }
        uint32_t last = 0;
        bool first = true;
        for (const auto* row : *list) {
            // Equal ids fail as well as falling ones, and the flag lets the first row have id 0.
            // Ids 1, 5, 3, 4 give one failure, at 3, because each row is compared with the one
            // just before it and not with the highest so far.
            if (!first && row->ID <= last) Fail(Row(T::kTableName, row->ID, "ID"), "rows must be in ascending id order");
            last = row->ID;
            first = false;
        }
        return *list;
    }
    template <typename T>
    bool Has(uint32_t id) {
        return ConfigManger::Instance().GetData<T>(id) != nullptr;
    }
    void Source(const char* table, uint32_t id, const char* field, uint32_t material) {
        if (!Has<SourceData>(material)) Fail(Row(table, id, field), "material " + std::to_string(material) + " has no SourceData row");
    }
    void Text(const char* table, uint32_t id, const char* field, uint32_t text) {
        if (!Has<LanguageData>(text)) Fail(Row(table, id, field), "text " + std::to_string(text) + " has no LanguageData row");
    }
    // A null name means the row uses no range and passes. Other names are looked up in ranges_, so
    // this gives true answers only after CheckRanges has run; before that each named range would
    // be reported.
    void Range(const char* table, uint32_t id, const char* field, const std::string& name) {
        if (ConfigParse::StringIsNull(name)) return;
        if (!ranges_.count(name)) Fail(Row(table, id, field), "range \"" + name + "\" is not in RangeData");
    }
    // Takes both the raw cell and its parsed list, to tell a cell that holds nothing from one that
    // could not be read: a filled cell without a list is a failure, an empty one is fine. Chances
    // of 60 and 50 are each valid but add up to 110 and fail; a sum below 100 is accepted.
    void Drops(const char* table, uint32_t id, const std::string& cell, const std::optional<std::vector<MonsterDrop>>& list) {
        if (!ConfigParse::StringIsNull(cell) && !list) Fail(Row(table, id, "DropSource"), "\"" + cell + "\" holds no drop");
        if (!list) return;
        int sum = 0;
        for (const auto& d : *list) {
            Source(table, id, "DropSource", d.ID);
            if (d.Ratio <= 0 || d.Ratio > 100) Fail(Row(table, id, "DropSource"), "chance " + std::to_string(d.Ratio) + " is not 1 to 100");
            sum += d.Ratio;
        }
        if (sum > 100) Fail(Row(table, id, "DropSource"), "chances add up to " + std::to_string(sum) + ", more than 100");
    }

    // Names of the range shapes that were read, filled by CheckRanges and read by Range. It stays
    // empty when the range asset cannot be read, and the monster rows that name a range then fail
    // too.
    std::set<std::string> ranges_;

private:
    std::vector<std::string>& errors_;
};

// A data asset read straight from the bundles of a data directory, through its bundle index.
std::optional<nlohmann::json> ReadDataAsset(const std::filesystem::path& dataDir, const std::string& assetPath) {
    // Each way to fail here, from an index that does not open to a path that is not listed, ends
    // in nullopt, so the caller reports one general failure without the cause.
    const auto dir = dataDir / "AssetBundles";
    auto indexBundle = engine::AssetBundle::LoadFromFile(dir / "assetbundleconfig");
    if (!indexBundle) return std::nullopt;
    auto index = indexBundle->LoadAsset<engine::TextAsset>("AssetBundleConfig");
    // With exceptions switched off, text that is not JSON becomes a discarded value. That is not
    // an object, so the test below catches it together with a missing index asset.
    const auto doc = index ? nlohmann::json::parse(index->Text(), nullptr, false) : nlohmann::json();
    // The parsed document owns its strings, so the index bundle can go before the entries are
    // read.
    indexBundle->Unload(true);
    // The contains test has to come before the subscript: the document is const, and reading an
    // absent key of a const JSON object is undefined.
    if (!doc.is_object() || !doc.contains("ABList") || !doc["ABList"].is_array()) return std::nullopt;
    for (const auto& entry : doc["ABList"]) {
        // The object test comes first because value() throws on an entry of another type. The
        // first entry with the path decides the result; if its bundle does not open, later entries
        // with the same path are not tried.
        if (!entry.is_object() || entry.value("Path", std::string()) != assetPath) continue;
        const auto bundleName = entry.value("ABName", std::string());
        if (!engine::fs::IsSafeRelativePath(bundleName)) return std::nullopt;
        auto bundle = engine::AssetBundle::LoadFromFile(dir / bundleName);
        if (!bundle) return std::nullopt;
        std::optional<nlohmann::json> result;
        // The JSON is stored by value in result, so it stays valid after the bundle is unloaded
        // below. An asset that is not a DataAsset leaves result empty.
        if (auto data = bundle->LoadAsset<engine::DataAsset>(entry.value("AssetName", std::string()))) result = data->Data();
        bundle->Unload(true);
        return result;
    }
    return std::nullopt;
}

// Reads the range shapes, tests each one and records its name for the monster rows. If the asset
// is missing or does not parse, the function returns early and ranges_ stays empty.
void CheckRanges(Checker& c, const std::filesystem::path& dataDir) {
    const auto doc = ReadDataAsset(dataDir, ScriptableConfigManager::RangeDataPath);
    const std::string where = ScriptableConfigManager::RangeDataPath;
    if (!doc) return c.Fail(where, "the range shapes are missing");
    std::vector<std::string> errors;
    const auto data = GameLogic::RangeData::Parse(*doc, &errors);
    // Parse problems are reported before the null test, so they show up whether or not Parse still
    // returned usable data.
    for (const auto& e : errors) c.Fail(where, e);
    if (!data) return;
    std::map<std::string, std::vector<NodeIndex>> byName;
    for (const auto& info : data->NodeRanges) {
        // emplace keeps the first shape under a name, so the comparisons further down look at that
        // one. The offsets of the second are still tested in the loop below.
        if (!byName.emplace(info.Name, info.Range).second) c.Fail(where, "the name \"" + info.Name + "\" is used twice");
        std::set<NodeIndex> seen;
        for (const auto& o : info.Range) {
            if (o == NodeIndex::Zero) c.Fail(where, "\"" + info.Name + "\" holds the offset (0,0)");
            if (!seen.insert(o).second) c.Fail(where, "\"" + info.Name + "\" holds " + o.ToString() + " twice");
            // The limit applies to each axis by itself: (6,-6) passes and (7,0) fails.
            if (std::abs(o.x) > 6 || std::abs(o.y) > 6) c.Fail(where, "\"" + info.Name + "\" reaches past the board at " + o.ToString());
        }
        c.ranges_.insert(info.Name);
    }
    // Takes its lists by value, so sorting leaves the stored shapes alone and the order in the
    // data does not matter. Comparing sorted vectors instead of sets means that a repeated offset
    // also makes the shapes differ.
    const auto sameSet = [](std::vector<NodeIndex> a, std::vector<NodeIndex> b) {
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    };
    // The count test comes first because operator[] would insert an empty shape for a missing
    // name. An absent shape is therefore not compared here; the loop at the end reports the names
    // that the game requires.
    if (byName.count("lingxing_1") && !sameSet(byName["lingxing_1"], {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}))
        c.Fail(where, "\"lingxing_1\" must be the four orthogonal neighbours");
    if (byName.count("fangxing_1") &&
        !sameSet(byName["fangxing_1"], {{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}}))
        c.Fail(where, "\"fangxing_1\" must be the eight neighbours");
    for (const char* name : {Const::GoblinAttackRangeName, Const::RangeName::fangxing_1})
        if (!c.ranges_.count(name)) c.Fail(where, std::string("the range \"") + name + "\" that the game uses is missing");
}

// Checks the loaded tables row by row and against each other. It needs ConfigManger to be loaded
// and ranges_ to be filled. Sections do not stop at a failure, so one bad table does not hide the
// problems of the next.
void CheckTables(Checker& c) {
    for (const auto* table : ConfigManger::Instance().LoadedTables()) {
        for (const auto& f : table->UnknownFields()) c.Fail(table->TableName(), f + " is not a field of the table");
        for (uint32_t id : table->DuplicateKeys())
            c.Fail(table->TableName(), "row " + std::to_string(id) + " is given twice (only the first one is used)");
    }

    for (uint32_t id = 1; id <= 8; ++id)
        if (!c.Has<SourceData>(id)) c.Fail("Config/SourceData", "material " + std::to_string(id) + " (ESourceType) has no row");
    // One failure covers the three cells and is filed under Name, even when the icon or the scene
    // object is the empty one.
    for (const auto* r : c.Rows<SourceData>())
        if (r->Name.empty() || ConfigParse::StringIsNull(r->Icon) || ConfigParse::StringIsNull(r->SceneObj))
            c.Fail(Checker::Row("SourceData", r->ID, "Name"), "a material needs a name, an icon and a scene object");

    for (const auto* r : c.Rows<BlockData>()) {
        if (r->Hp < 1) c.Fail(Checker::Row("BlockData", r->ID, "Hp"), "a block needs at least 1 hit point");
        // A block's Type is used directly as a SourceData id, so each block type needs a material
        // row of the same number.
        c.Source("BlockData", r->ID, "Type", static_cast<uint32_t>(r->Type));
        if (ConfigParse::StringIsNull(r->PrefabName)) c.Fail(Checker::Row("BlockData", r->ID, "PrefabName"), "a block needs a scene object");
        c.Drops("BlockData", r->ID, r->DropSource, r->DropList);
    }

    std::set<uint32_t> kinds;
    for (const auto* r : c.Rows<MonsterData>()) {
        // The hundreds of a monster id are its kind: rows 201 and 203 both belong to kind 2. The
        // loop after this one requires a naming row for each kind collected here.
        kinds.insert(r->ID / 100);
        if (r->Hp < 1) c.Fail(Checker::Row("MonsterData", r->ID, "Hp"), "a monster needs at least 1 hit point");
        if (r->Color < 0 || r->Color > 7) c.Fail(Checker::Row("MonsterData", r->ID, "Color"), "not a unit colour");
        if (ConfigParse::StringIsNull(r->PrefabName)) c.Fail(Checker::Row("MonsterData", r->ID, "PrefabName"), "a monster needs a scene object");
        c.Range("MonsterData", r->ID, "AttackRangeName", r->AttackRangeName);
        c.Range("MonsterData", r->ID, "MoveRangeName", r->MoveRangeName);
        c.Drops("MonsterData", r->ID, r->DropSource, r->DropList);
        // The tests above apply to all monsters and those below to scripted ones, so a new test
        // for goblins has to stand before this line.
        if (r->ScriptName.empty()) continue;  // a goblin row: not built by the boss factory
        auto script = kBossScripts.find(r->ScriptName);
        if (script == kBossScripts.end()) {
            c.Fail(Checker::Row("MonsterData", r->ID, "ScriptName"), "\"" + r->ScriptName + "\" is not a registered boss class");
            continue;
        }
        // Boss_Plant takes the whole cell as a single field, so a comma in it does not split. For
        // the others, a cell that cannot be split counts as having no fields.
        const auto params = r->ScriptName == "Boss_Plant" ? std::vector<std::string>{r->CustomParams}
                                                          : ConfigParse::ToStringList(r->CustomParams, ',').value_or(std::vector<std::string>{});
        // The null test is needed for Boss_Plant, whose list has one entry even when the cell is
        // empty. Extra fields are accepted. The integer test sits in the else branch because it
        // indexes params directly: the indexes in kIntegerParams stay below the field count in
        // kBossScripts, and a new entry must keep to that.
        if (params.size() < script->second || ConfigParse::StringIsNull(r->CustomParams))
            c.Fail(Checker::Row("MonsterData", r->ID, "CustomParams"),
                   r->ScriptName + " reads " + std::to_string(script->second) + " fields, \"" + r->CustomParams + "\" has " + std::to_string(params.size()));
        else
            for (size_t i : kIntegerParams.count(r->ScriptName) ? kIntegerParams.at(r->ScriptName) : std::vector<size_t>{})
                if (!ConfigParse::TryParseInt(params[i]))
                    c.Fail(Checker::Row("MonsterData", r->ID, "CustomParams"), "field " + std::to_string(i + 1) + " \"" + params[i] + "\" is not a whole number");
        // Range accepts a null name, since other monsters may go without one, so the two ranges
        // that Elite_1 cannot do without are asked for separately.
        if (r->ScriptName == "Elite_1") {
            if (ConfigParse::StringIsNull(r->AttackRangeName)) c.Fail(Checker::Row("MonsterData", r->ID, "AttackRangeName"), "Elite_1 needs an attack range");
            if (ConfigParse::StringIsNull(r->MoveRangeName)) c.Fail(Checker::Row("MonsterData", r->ID, "MoveRangeName"), "Elite_1 needs a move range");
        }
        // The charger needs a charge of at least one cell; the spitter a direction (1-4).
        const auto field = [&](size_t i) { return i < params.size() ? ConfigParse::TryParseInt(params[i]) : std::nullopt; };
        // A first field that is absent or not a whole number has already caused a failure above,
        // so this test and the next skip it and judge only values that parsed. Here 0 fails and 1
        // passes.
        if (r->ScriptName == "Elite_Snow" && field(0) && *field(0) < 1)
            c.Fail(Checker::Row("MonsterData", r->ID, "CustomParams"), "Elite_Snow's maximum charge must be at least 1");
        if (r->ScriptName == "Elite_2" && field(0) && (*field(0) < 1 || *field(0) > 4))
            c.Fail(Checker::Row("MonsterData", r->ID, "CustomParams"), "Elite_2's direction must be 1 (left) to 4 (down)");
    }
    // Kind 2 needs row 201, for example. Daily tasks find a monster kind through the same row, the
    // kind times 100 plus 1.
    for (uint32_t kind : kinds)
        if (!c.Has<MonsterData>(kind * 100 + 1))
            c.Fail("Config/MonsterData", "monster kind " + std::to_string(kind) + " has no naming row " + std::to_string(kind * 100 + 1));

    for (const auto* r : c.Rows<ChestData>()) {
        if (r->HP < 1) c.Fail(Checker::Row("ChestData", r->ID, "HP"), "a chest needs at least 1 hit point");
        if (r->OpenTime < 0) c.Fail(Checker::Row("ChestData", r->ID, "OpenTime"), "a waiting time cannot be negative");
        if (!r->AwardList) c.Fail(Checker::Row("ChestData", r->ID, "Award"), "a chest must hold a reward");
        for (const auto& a : r->AwardList.value_or(std::vector<ChestAward>{})) {
            c.Source("ChestData", r->ID, "Award", a.ID);
            // A minimum of 0 and equal ends are both allowed: 0 to 2 and 3 to 3 pass, while 3 to 2
            // fails.
            if (a.MinCount < 0 || a.MaxCount < a.MinCount)
                c.Fail(Checker::Row("ChestData", r->ID, "Award"), "the range " + std::to_string(a.MinCount) + " to " + std::to_string(a.MaxCount) + " is not a count range");
        }
    }
    if (!c.Has<ChestData>(kGuideChestId)) c.Fail("Config/ChestData", "the guide chest 999 has no row");

    std::set<int32_t> tabs;
    for (const auto* r : c.Rows<EquipData>()) {
        if (r->Type < 1 || r->Type > 5) c.Fail(Checker::Row("EquipData", r->ID, "Type"), "not an equipment type");
        // Remembers which types have at least one weapon. Types 1 to 5 are valid, but only 1, 2
        // and 3 must be present, as the tab test after the loop requires.
        tabs.insert(r->Type);
        c.Text("EquipData", r->ID, "DesID", r->DesID);
        c.Text("EquipData", r->ID, "FightDesID", r->FightDesID);
        if (r->Durability < 1) c.Fail(Checker::Row("EquipData", r->ID, "Durability"), "needs at least 1");
        // The last level itself is still allowed, as only ids above it fail.
        if (r->UnlockLevelFinish > Const::MaxLevelID_Nor) c.Fail(Checker::Row("EquipData", r->ID, "UnlockLevelFinish"), "no such level");
        if (r->CreateList.empty()) c.Fail(Checker::Row("EquipData", r->ID, "CreateID_1"), "a weapon needs a forging cost");
        for (const auto& cost : r->CreateList) {
            c.Source("EquipData", r->ID, "CreateID", cost.SourceID);
            if (cost.SourceNum < 1) c.Fail(Checker::Row("EquipData", r->ID, "CreateNum"), "an amount must be at least 1");
        }
        for (const auto& cost : r->RepairList) {
            c.Source("EquipData", r->ID, "RepairID", cost.SourceID);
            if (cost.SourceNum < 1) c.Fail(Checker::Row("EquipData", r->ID, "RepairNum"), "an amount must be at least 1");
        }
        // An AutoRecover of exactly 1 excuses a weapon from having a repair cost; with any other
        // value an empty repair list is a failure.
        if (r->AutoRecover != 1 && r->RepairList.empty()) c.Fail(Checker::Row("EquipData", r->ID, "RepairID_1"), "a weapon that does not refill needs a repair cost");
        if (r->EquipType == EEquipType::Sword && ConfigParse::StringIsNull(r->HeroSkin))
            c.Fail(Checker::Row("EquipData", r->ID, "HeroSkin"), "a sword dresses the hero in a skin");
    }
    for (uint32_t id : {Const::EquipmentID::PeachSword, Const::EquipmentID::TreasuredSword, Const::EquipmentID::LuoYangShovel})
        if (!c.Has<EquipData>(id)) c.Fail("Config/EquipData", "weapon " + std::to_string(id) + " (a skill of the board) has no row");
    for (int32_t tab : {1, 2, 3})
        if (!tabs.count(tab)) c.Fail("Config/EquipData", "the smithy tab of type " + std::to_string(tab) + " is empty");
    if (const auto* guide = ConfigManger::Instance().GetData<EquipData>(kGuideWeaponId); guide && guide->EquipType != EEquipType::Sword)
        c.Fail(Checker::Row("EquipData", kGuideWeaponId, "Type"), "the guide weapon is a sword");

    // The level the next chapter must start at. Starting from 1, the chapters have to run 1 to 30,
    // 31 to 60 and so on without a gap, because the level map computes the row from the level:
    // level 30 gives row 0 and level 31 gives row 1.
    int32_t next = Const::MinLevelID_Nor;
    for (const auto* r : c.Rows<ChapterData>()) {
        // The level map finds a level's chapter as row (level - 1) / 30.
        if (r->StartID != next || r->EndID != r->StartID + 29)
            c.Fail(Checker::Row("ChapterData", r->ID, "StartID"), "chapters hold 30 levels each, in order, from level 1 (expected " +
                                                                      std::to_string(next) + " to " + std::to_string(next + 29) + ")");
        // Continues from the row's own end and not from the expected one, so a single slip does
        // not spread to all later chapters. With 1 to 29, 31 to 60, 61 to 90, the first two rows
        // fail and the third passes again.
        next = r->EndID + 1;
        if (r->Name.empty() || ConfigParse::StringIsNull(r->Icon) || ConfigParse::StringIsNull(r->BGModel))
            c.Fail(Checker::Row("ChapterData", r->ID, "Name"), "a chapter needs a name, an icon and a background");
    }
    // Compares the end of the last chapter with the last level. It also fails when the chapter
    // table is empty or missing, since next then still holds the first level.
    if (next != Const::MaxLevelID_Nor + 1)
        c.Fail("Config/ChapterData", "the chapters end at level " + std::to_string(next - 1) + ", not " + std::to_string(Const::MaxLevelID_Nor));

    // Counts the tasks of type 11. None is fine, and more than one is a failure.
    int allFinished = 0;
    for (const auto* r : c.Rows<TaskDailyData>()) {
        const auto row = [&](const char* f) { return Checker::Row("TaskDailyData", r->ID, f); };
        // The guide's task is let through by its id, since its type need not be among those the
        // game counts.
        if (r->ID != kGuideTaskId && !kFedTaskTypes.count(r->Type)) c.Fail(row("Type"), "nothing counts tasks of type " + std::to_string(r->Type));
        if (r->Type == 11) ++allFinished;
        c.Text("TaskDailyData", r->ID, "DesId", r->DesId);
        const int t = r->Type;
        // The meaning of DesValue2 depends on the type: a material id for types 1, 9 and 10, and a
        // monster kind for 2, 4, 5 and 8, where kind 3 is looked up as row 301. Type 5 also names
        // a weapon in DesValue3.
        if (t == 1 || t == 9 || t == 10) c.Source("TaskDailyData", r->ID, "DesValue2", r->DesValue2);
        if (t == 2 || t == 4 || t == 5 || t == 8)
            if (!c.Has<MonsterData>(r->DesValue2 * 100 + 1)) c.Fail(row("DesValue2"), "monster kind " + std::to_string(r->DesValue2) + " has no row");
        if (t == 5 && !c.Has<EquipData>(r->DesValue3)) c.Fail(row("DesValue3"), "weapon " + std::to_string(r->DesValue3) + " has no EquipData row");
        if (t != 11 && r->ID != kGuideTaskId && r->DesValue1 < 1) c.Fail(row("DesValue1"), "a target must be at least 1");
        // A missing text was already reported by the Text call above, so a null row is simply
        // skipped here.
        if (const auto* text = ConfigManger::Instance().GetData<LanguageData>(r->DesId)) {
            // The number of values that the task's text must take: two for types 1, 2, 5, 8, 9 and
            // 10, one for 6 and 7, none for the rest. It must match exactly, so a type 7 text with
            // "{0}/{1}" fails just as one without a placeholder does. A new task type needs its
            // place here.
            const int wanted = (t == 1 || t == 2 || t == 5 || t == 8 || t == 9 || t == 10) ? 2 : (t == 6 || t == 7) ? 1 : 0;
            if (Placeholders(text->Content) != wanted)
                c.Fail(row("DesId"), "the text of a type " + std::to_string(t) + " task takes " + std::to_string(wanted) + " values");
        }
        if (r->DropList.empty() && r->ChestList.empty()) c.Fail(row("Source"), "a task needs a reward");
        for (const auto& d : r->DropList) c.Source("TaskDailyData", r->ID, "Source", d.SourceID);
        // Entries of ChestList carry a chest id in SourceID, so they are looked up in ChestData
        // and not among the materials.
        for (const auto& d : r->ChestList)
            if (!c.Has<ChestData>(d.SourceID)) c.Fail(row("Chest"), "chest " + std::to_string(d.SourceID) + " has no ChestData row");
    }
    if (allFinished > 1) c.Fail("Config/TaskDailyData", "more than one task of type 11");
    const auto* guideTask = ConfigManger::Instance().GetData<TaskDailyData>(kGuideTaskId);
    if (!guideTask) c.Fail("Config/TaskDailyData", "the guide task 99 has no row");
    else if (std::none_of(guideTask->ChestList.begin(), guideTask->ChestList.end(), [](const ResDrop& d) { return d.SourceID == kGuideChestId; }))
        c.Fail(Checker::Row("TaskDailyData", kGuideTaskId, "Chest"), "the guide task gives the guide chest 999");

    // The map gives the exact number of values for each text: text 12 must contain "{0}" and
    // nothing higher, while text 5 must have no placeholder.
    for (const auto& [id, values] : kRequiredTexts) {
        const auto* text = ConfigManger::Instance().GetData<LanguageData>(id);
        if (!text) c.Fail("Config/LanguageData", "text " + std::to_string(id) + " that the game shows has no row");
        else if (Placeholders(text->Content) != values)
            c.Fail(Checker::Row("LanguageData", id, "Content"), "takes " + std::to_string(values) + " values");
    }
    for (const auto* r : c.Rows<LanguageData>())
        if (r->Content.empty()) c.Fail(Checker::Row("LanguageData", r->ID, "Content"), "empty text");
    // Called for its side effect: the returned rows are ignored, but a missing table or ids out of
    // order are reported. The same goes for the two bare calls below.
    c.Rows<ConstStringData>();
    if (!c.Has<ConstStringData>(1)) c.Fail("Config/ConstStringData", "row 1 (read by the configuration sample) is missing");
    c.Rows<BuildingData>();
    c.Rows<TestConfigData>();

    // The cast gives both list elements the same type, which a braced list in a range-based for
    // loop requires.
    for (uint32_t id : {Const::DiamondSourceID, static_cast<uint32_t>(Const::BloodRecover_ConsumeSource)})
        if (!c.Has<SourceData>(id)) c.Fail("Config/SourceData", "material " + std::to_string(id) + " that the game spends has no row");
}

// A tuning file: present and readable; each problem is one failure.
template <class Data>
std::optional<Data> ReadTuning(Checker& c, const std::filesystem::path& dataDir) {
    // The file name comes from the data type itself, so a type used with this template must
    // provide ResourceName and a matching static Parse.
    const auto text = engine::fs::ReadFile(dataDir / "Resources" / (std::string(Data::ResourceName) + ".json"));
    if (!text) {
        c.Fail(Data::ResourceName, "the tuning values are missing");
        return std::nullopt;
    }
    std::vector<std::string> errors;
    auto d = Data::Parse(nlohmann::json::parse(*text, nullptr, false), &errors);
    // Problems are reported here even when Parse returns a value, and a missing file is reported
    // above. Callers can therefore return silently on nullopt without losing a message.
    for (const auto& e : errors) c.Fail(Data::ResourceName, e);
    return d;
}

void CheckTuning(Checker& c, const std::filesystem::path& dataDir) {
    auto d = ReadTuning<CurveData>(c, dataDir);
    if (!d) return;
    // x is the shortest and y the longest time. Equal ends are accepted: (0.5, 0.5) passes, while
    // (0.5, 0.2) and (0, 1) fail.
    if (d->DropTime.x <= 0 || d->DropTime.y < d->DropTime.x) c.Fail(CurveData::ResourceName, "DropTime must be a rising range above 0");
    // Together the two tests keep 0 <= AttackDelayMin <= AttackDelayInit, and equal values pass.
    if (d->AttackDelayMin < 0 || d->AttackDelayInit < d->AttackDelayMin) c.Fail(CurveData::ResourceName, "AttackDelayInit must be at least AttackDelayMin");
    if (d->AttackAnimTimeScaleInit <= 0 || d->AttackAnimTimeScaleMax < d->AttackAnimTimeScaleInit)
        c.Fail(CurveData::ResourceName, "AttackAnimTimeScaleMax must be at least AttackAnimTimeScaleInit");
}

// The drawn path's and the board camera's tuning: present, readable, sane.
void CheckBoardVisualTuning(Checker& c, const std::filesystem::path& dataDir) {
    if (auto line = ReadTuning<GameLogic::SelectionLineData>(c, dataDir)) {
        // Opened only once the line tuning has been read, and used for its list of entries: a
        // template counts as existing when its path is in the index, without being loaded. If the
        // index cannot be read the list is empty, and each of the three templates is reported.
        contentcheck::BundleSource bundles(dataDir);
        if (line->Interval <= 0) c.Fail(GameLogic::SelectionLineData::ResourceName, "Interval must be above 0");
        if (line->SoundList.empty()) c.Fail(GameLogic::SelectionLineData::ResourceName, "SoundList is empty");
        for (const std::string& name : {line->ArrowPrefab, line->SelectRectPrefab, line->TipIconPrefab})
            if (!bundles.Entries().count(ABSourcePath::GetLevelPrefabPath(name)))
                c.Fail(GameLogic::SelectionLineData::ResourceName, "template " + name + " does not exist");
    }
    if (auto camera = ReadTuning<GameLogic::CameraData>(c, dataDir)) {
        if (camera->LookDoorSize <= 0) c.Fail(GameLogic::CameraData::ResourceName, "LookDoorSize must be above 0");
        // A duration of 0 is allowed, unlike the door size above, which must be greater than 0.
        if (camera->BackDuration < 0 || camera->LookDoorDuration < 0) c.Fail(GameLogic::CameraData::ResourceName, "durations must not be negative");
    }
}

}  // namespace

// Runs all checks on one data directory and returns the failures, an empty list meaning that none
// were found. It fills and clears the shared ConfigManger, so tables that a caller had loaded
// before are gone afterwards.
std::vector<std::string> CheckDataDir(const std::filesystem::path& dataDir) {
    std::vector<std::string> errors;
    Checker c(errors);
    const auto resources = dataDir / "Resources";
    // Maps a table name to its JSON file under Resources. A name that fails the path test is
    // answered like a file that cannot be read, with nullopt.
    TextSource source = [&](const std::string& name) -> std::optional<std::string> {
        if (!engine::fs::IsSafeRelativePath(name)) return std::nullopt;
        return engine::fs::ReadFile(resources / (name + ".json"));
    };
    try {
        engine::LogCapture quiet;  // missing tables are reported below, one line each
        ConfigManger::Instance().Initialize(source);
    } catch (const ConfigLoadError& e) {
        // Without tables the remaining checks would only produce follow-up failures, so the load
        // error is returned alone. The manager is cleared first, so that no half-loaded tables
        // stay behind.
        errors.push_back(e.what());
        ConfigManger::Instance().Clear();
        return errors;
    }
    // Must come before CheckTables, which tests the range names of the monsters against the set
    // filled here.
    CheckRanges(c, dataDir);
    CheckTables(c);
    CheckTuning(c, dataDir);
    CheckBoardVisualTuning(c, dataDir);
    // These checks return lists of their own, which are moved to the end of the shared list. The
    // tables stay loaded until they are done.
    for (auto& e : CheckLevelLayouts(dataDir)) errors.push_back(std::move(e));
    for (auto& e : CheckBoardTemplates(dataDir)) errors.push_back(std::move(e));
    for (auto& e : CheckDoorBossTemplates(dataDir)) errors.push_back(std::move(e));
    for (auto& e : CheckPlantContent(dataDir)) errors.push_back(std::move(e));
    for (auto& e : CheckGuideTemplates(dataDir)) errors.push_back(std::move(e));
    // Cleared before the asset search because ReferencedAssets initialises the manager again with
    // its own source and clears it when finished.
    ConfigManger::Instance().Clear();
    // A reference that was not found is a failure only when it is strict or names a template that
    // IsBuiltTemplate recognises. The others are optional and are left out of the report.
    for (const auto& ref : ReferencedAssets(dataDir))
        if (!ref.found && (ref.strict || IsBuiltTemplate(ref)))
            c.Fail(ref.where, ref.kind + " \"" + ref.name + "\" is not in the bundles (wanted " + ref.wanted + ")");
    return errors;
}

}  // namespace contentcheck

namespace contentcheck {

namespace {

// Every asset path of the bundle index, and the names of the sprites packed in "UIAtlas".
std::set<std::string> IndexedAssets(const std::filesystem::path& dataDir, std::set<std::string>& spriteNames) {
    // The paths are the return value and the sprite names go into the caller's set. If the index
    // cannot be read both stay empty, and the lookups in ReferencedAssets then find nothing.
    std::set<std::string> paths;
    // The content path is shared state, so it is changed just for opening the index and put back
    // before the null test; the early return below thus leaves it as it was.
    const auto saved = engine::Paths::ContentPath();
    engine::Paths::SetContentPath(dataDir);
    auto indexBundle = engine::AssetBundle::LoadFromFile(dataDir / "AssetBundles" / "assetbundleconfig");
    engine::Paths::SetContentPath(saved);
    if (!indexBundle) return paths;
    auto index = indexBundle->LoadAsset<engine::TextAsset>("AssetBundleConfig");
    const auto doc = index ? nlohmann::json::parse(index->Text(), nullptr, false) : nlohmann::json();
    indexBundle->Unload(true);
    if (!doc.is_object() || !doc["ABList"].is_array()) return paths;
    const std::string atlasPath = ABSourcePath::GetAtlasPath(Const::AtlasName::UIAtlas);
    for (const auto& e : doc["ABList"]) {
        const auto path = e.value("Path", std::string());
        paths.insert(path);
        // Paths are recorded for all entries, but only the atlas bundle is opened, because its
        // frame names cannot be learned from the index.
        if (path != atlasPath) continue;
        const auto bundleName = e.value("ABName", std::string());
        if (!engine::fs::IsSafeRelativePath(bundleName)) continue;
        auto bundle = engine::AssetBundle::LoadFromFile(dataDir / "AssetBundles" / bundleName);
        if (!bundle) continue;
        // The frame names are copied into the set before the bundle is unloaded below.
        if (auto atlas = bundle->LoadAsset<engine::SpriteAtlas>(e.value("AssetName", std::string())))
            for (const auto& frame : atlas->Frames()) spriteNames.insert(frame.name);
        bundle->Unload(true);
    }
    return paths;
}

}  // namespace

// Works in two steps: it first collects each asset name with the place that names it, then fills
// in found and wanted from the bundle index. It loads and clears the shared ConfigManger itself,
// so it must not be called while a caller still holds rows. If the tables do not load, the result
// is empty.
std::vector<AssetRef> ReferencedAssets(const std::filesystem::path& dataDir) {
    using namespace Config;
    std::vector<AssetRef> refs;
    // Keyed by kind and name together, so a sprite and a level template of the same name are two
    // references, while a sound named by ten rows is one, filed under the first.
    std::set<std::pair<std::string, std::string>> seen;
    // Records one reference. Null names are skipped, which lets callers pass optional cells
    // without testing them first.
    auto add = [&](const char* kind, const std::string& name, const std::string& where, bool strict = false) {
        if (ConfigParse::StringIsNull(name)) return;
        if (!seen.insert({kind, name}).second) {
            // Named again where it is required: the first place stays, the reference becomes strict.
            if (strict)
                for (auto& r : refs)
                    if (r.kind == kind && r.name == name) r.strict = true;
            return;
        }
        // Sprites and sounds are strict wherever they are named; for templates the caller decides
        // through the last argument.
        const bool always = std::string(kind) == "sprite" || std::string(kind) == "sound";
        refs.push_back({kind, name, where, false, "", strict || always});
    };
    const auto resources = dataDir / "Resources";
    {
        engine::LogCapture quiet;
        try {
            ConfigManger::Instance().Initialize([&](const std::string& n) -> std::optional<std::string> {
                if (!engine::fs::IsSafeRelativePath(n)) return std::nullopt;
                return engine::fs::ReadFile(resources / (n + ".json"));
            });
        } catch (const ConfigLoadError&) {
            ConfigManger::Instance().Clear();
            return refs;
        }
    }
    auto& config = ConfigManger::Instance();
    auto where = [](const char* table, uint32_t id, const char* field) {
        return std::string("Config/") + table + " row " + std::to_string(id) + ", field " + field;
    };
    if (const auto* rows = config.GetDataList<SourceData>())
        for (const auto* r : *rows) {
            add("sprite", r->Icon, where("SourceData", r->ID, "Icon"));
            add("sprite", r->FlyIcon, where("SourceData", r->ID, "FlyIcon"));
            add("level template", r->SceneObj, where("SourceData", r->ID, "SceneObj"), true);
            // Pairs each field name with a pointer to its cell, so that a failure can name the
            // exact field and the strings are not copied into the list.
            for (const auto& [f, v] : {std::pair{"SoundTakeOff", &r->SoundTakeOff}, {"SoundLand", &r->SoundLand}, {"SoundBeHit", &r->SoundBeHit},
                                       {"SoundFlyUI", &r->SoundFlyUI}, {"SoundFlyUIComplete", &r->SoundFlyUIComplete}})
                add("sound", *v, where("SourceData", r->ID, f));
        }
    if (const auto* rows = config.GetDataList<BlockData>())
        for (const auto* r : *rows) {
            add("sprite", r->Icon, where("BlockData", r->ID, "Icon"));
            add("monster template", r->PrefabName, where("BlockData", r->ID, "PrefabName"), true);
            add("level template", r->BrokenEff, where("BlockData", r->ID, "BrokenEff"), true);
            add("sound", r->BrokenSound, where("BlockData", r->ID, "BrokenSound"));
        }
    if (const auto* rows = config.GetDataList<MonsterData>())
        for (const auto* r : *rows) {
            add("sprite", r->Icon, where("MonsterData", r->ID, "Icon"));
            // Strict for rows without a script, the goblins. For a scripted monster a missing
            // template is recorded here but does not fail the check by itself.
            add("monster template", r->PrefabName, where("MonsterData", r->ID, "PrefabName"), r->ScriptName.empty());
            for (const auto& [f, v] : {std::pair{"SoundAngry", &r->SoundAngry}, {"SoundAttack", &r->SoundAttack},
                                       {"SoundHurt", &r->SoundHurt}, {"SoundDie", &r->SoundDie}})
                add("sound", *v, where("MonsterData", r->ID, f));
            // The door bosses' enter sound is the last CustomParams field (the plant's whole text).
            if (r->ScriptName.rfind("Boss_", 0) == 0) {
                // For "3,2,1,roar" the sound is "roar". The Boss_Plant text is used whole, in line
                // with how CheckTables counts its fields.
                const auto parts = ConfigParse::ToStringList(r->CustomParams, ',').value_or(std::vector<std::string>{});
                if (!parts.empty()) add("sound", r->ScriptName == "Boss_Plant" ? r->CustomParams : parts.back(), where("MonsterData", r->ID, "CustomParams"));
            }
        }
    if (const auto* rows = config.GetDataList<ChestData>())
        for (const auto* r : *rows) {
            add("sprite", r->Icon, where("ChestData", r->ID, "Icon"));
            // Not strict: a missing one fails only if its name starts with a prefix that
            // IsBuiltTemplate knows, such as "OpenBox_".
            add("screen template", r->OpenBox, where("ChestData", r->ID, "OpenBox"));
            add("level template", r->SceneObj, where("ChestData", r->ID, "SceneObj"), true);
        }
    if (const auto* rows = config.GetDataList<EquipData>())
        for (const auto* r : *rows) {
            add("sprite", r->Icon, where("EquipData", r->ID, "Icon"));
            add("screen template", r->ShowEffect, where("EquipData", r->ID, "ShowEffect"));
        }
    if (const auto* rows = config.GetDataList<ChapterData>())
        for (const auto* r : *rows) {
            add("sprite", r->Icon, where("ChapterData", r->ID, "Icon"));
            add("screen template", r->BGModel, where("ChapterData", r->ID, "BGModel"), true);
        }
    // The row pointers are not used after this point; the references keep their own copies of the
    // names.
    ConfigManger::Instance().Clear();

    // What the level layouts name (layouts that do not read are reported by the check).
    for (const auto& [file, document] : ReadLevelLayouts(dataDir)) {
        // Takes the part before the first dot, so "12.json" is reported as level 12. A name
        // without a dot is kept whole.
        const std::string stem = file.substr(0, file.find('.'));
        const LevelDataResult read = LevelData::FromDocument(document, 0);
        if (!read) continue;
        const LevelData& l = *read.Data;
        const auto field = [&](const std::string& f) { return "Level " + stem + ", field " + f; };
        add("level template", l.BgName, field("BgName"), true);
        add("level template", l.FgName, field("FgName"), true);
        add("level template", l.Eff_PlayerEnter, field("Eff_PlayerEnter"), true);
        add("level template", l.Eff_DoorOpen, field("Eff_DoorOpen"), true);
        add("level template", l.Eff_DoorBroken, field("Eff_DoorBroken"), true);
        // DoorName is treated as a level template for normal doors only, so other door types do
        // not have their name looked up here.
        if (l.DoorType == EDoorType::Normal) add("level template", l.DoorName, field("DoorName"), true);
        add("sprite", l.GoalIcon, field("GoalIcon"));
        for (size_t i = 0; i < l.DecoratorList.size(); ++i) {
            const auto& d = l.DecoratorList[i];
            const std::string at = "DecoratorList[" + std::to_string(i) + "]";
            // The template name follows the first comma: "3,Lamp" names "Lamp", and later commas
            // stay part of the name. Without a comma the parameter names no template.
            if (const auto comma = d.ParamStr.find(','); comma != std::string::npos)
                add("level template", d.ParamStr.substr(comma + 1), field(at + ".ParamStr"), true);
            for (size_t k = 0; k < d.EffectNodes.size(); ++k) {
                const std::string node = at + ".EffectNodes[" + std::to_string(k) + "]";
                add("monster template", d.EffectNodes[k].Prefab, field(node + ".Prefab"), true);
                add("sprite", d.EffectNodes[k].Icon, field(node + ".Icon"));
            }
        }
    }

    using S = Const;
    // Listed by hand, so a sound constant added to Const::Sound is not looked up until it is added
    // here as well.
    for (const char* s : {S::Sound::settlement_awardget, S::Sound::settlement_target, S::Sound::settlement_win, S::Sound::settlement_lost,
                          S::Sound::chestpavilion_chestopen, S::Sound::smithy_weaponcreate, S::Sound::smithy_weaponrepair,
                          S::Sound::inn_recoverblood, S::Sound::inn_taskcomplete, S::Sound::btn_click, S::Sound::bgm_inlevel,
                          S::Sound::bgm_outlevel, S::Sound::door_break, S::Sound::door_into, S::Sound::door_open, S::Sound::goblin_angry,
                          S::Sound::skill_ready, S::Sound::skill_diamond, S::Sound::goblin_die, S::Sound::plyaer_die, S::Sound::plyaer_hurt,
                          S::Sound::sword_back, S::Sound::mineral_boom, S::Sound::boss_thorn, S::Sound::sweep,
                          S::Sound::PlayerBigAttackSoundName, S::Sound::PlayerAttackDoorSoundName, S::Sound::goblin_attack_1,
                          S::Sound::goblin_attack_2, S::Sound::goblin_attack_3, S::Sound::goblin_attack_4, S::Sound::hand_attack,
                          S::Sound::kill_chest, S::Sound::chest_down, S::Sound::skill_wood, S::Sound::PlayerRevive})
        add("sound", s, "Const::Sound");
    for (const char* s : S::Sound::goblin_die1) add("sound", s, "Const::Sound::goblin_die1");
    for (const char* s : S::Sound::PlayerNorAttackSoundName) add("sound", s, "Const::Sound::PlayerNorAttackSoundName");
    for (const char* s : {S::GemSpriteName, S::GoblinSpriteName, S::SpriteName::SubGoalState_No_1, S::SpriteName::SubGoalState_No_2,
                          S::SpriteName::SubGoalState_No_3, S::SpriteName::SubGoalState_Yes_1, S::SpriteName::SubGoalState_Yes_2,
                          S::SpriteName::SubGoalState_Yes_3, S::SpriteName::SubGoalBG})
        add("sprite", s, "Const");
    // Added without the strict flag, as are the level templates of the next loop: if one is
    // missing it fails the check only when a table or layout also requires it, or when
    // IsBuiltTemplate accepts the name.
    for (const auto& tier : S::StepDiamondReward) {
        add("level template", tier.Prefab, "Const::StepDiamondReward");
        add("screen template", tier.UIPrefab, "Const::StepDiamondReward");
    }
    for (const char* s : {S::GoalSceneObj_Door, S::GoalSceneObj_Chest, S::GoalSceneObj_Elite, S::EffectName::PlantBossAttackRange, S::EffectName::PlayerRevive})
        add("level template", s, "Const");
    // The board's pools and the goblins' hit make these.
    for (const char* s : {S::EffectName::AttackEnemy, S::EffectName::IceBroken, S::EffectName::Color1Attack, S::EffectName::GoblinAnger})
        add("level template", s, "Const::EffectName", true);
    // Pushed directly, past the add helper, and marked strict. It is not entered in seen, so a
    // table row naming the same template would make a second reference.
    refs.push_back({"monster template", "Player", "ABSourcePath::GetPlayerPath (the hero)", false, "", true});
    add("monster template", S::MonsterName::Tentacle, "Const::MonsterName");
    // Needs no strict flag, because IsBuiltTemplate accepts this name and so makes its absence a
    // failure.
    add("screen template", kInnClaimEffect, "InnUI claim effect");
    add("screen template", "LevelPointItem", "LevelUI level point", true);

    std::set<std::string> spriteNames;
    const auto paths = IndexedAssets(dataDir, spriteNames);
    for (auto& ref : refs) {
        if (ref.kind == "sound") {
            // One of the three formats is enough. The wanted text shows the wav path and mentions
            // the other two endings.
            ref.found = paths.count(ABSourcePath::GetSoundPath(ref.name, EMusicType::wav)) || paths.count(ABSourcePath::GetSoundPath(ref.name, EMusicType::mp3)) ||
                        paths.count(ABSourcePath::GetSoundPath(ref.name, EMusicType::ogg));
            ref.wanted = ABSourcePath::GetSoundPath(ref.name, EMusicType::wav) + ", .mp3 or .ogg";
        } else if (ref.kind == "sprite") {
            const auto path = ABSourcePath::GetSpritePath(ref.name, EImageType::png);
            // A sprite must pass both tests: its image is listed in the index and its name is a
            // frame of the atlas. An image that was exported but not packed therefore counts as
            // missing.
            ref.found = paths.count(path) && spriteNames.count(ref.name);
            ref.wanted = path + ", packed in \"" + Const::AtlasName::UIAtlas + "\"";
        } else {
            // Kinds other than monster and level template fall through to the screen path, so a
            // new kind of reference needs its own branch here.
            const std::string path = ref.kind == "monster template" ? ABSourcePath::GetMonsterPath(ref.name)
                                     : ref.kind == "level template" ? ABSourcePath::GetLevelPrefabPath(ref.name)
                                                                    : ABSourcePath::GetUIPrefabPath(ref.name);
            ref.found = paths.count(path) != 0;
            ref.wanted = path;
        }
    }
    return refs;
}

}  // namespace contentcheck
