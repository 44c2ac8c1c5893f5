// The level layouts' part of the content check: every layout reads, and everything it names
// exists and can happen on the board.
#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "Config/BlockData.h"
#include "Config/ChapterData.h"
#include "Config/ChestData.h"
#include "Config/ConfigManger.h"
#include "Config/ConfigParse.h"
#include "Config/MonsterData.h"
#include "BundleSource.h"
#include "ContentCheck.h"
#include "board/LevelData.h"
#include "engine/system/Log.h"
#include "framework/helpers/CommonFunction.h"

namespace contentcheck {

namespace {

using namespace Config;

// The slot decorators the level start can make.
const std::set<std::string> kDecoratorScripts = {"SD_PlayerAtkChange"};
// Upper limit for the distinct materials tested at the end of LevelChecker::Check; the message
// there spells out the same range and has to change with it.
constexpr size_t kMaxDropKinds = 5;

// Both coordinates run from 0 to 6: {6, 6} is a cell, {7, 0} and {-1, 3} are not.
bool OnBoard(NodeIndex n) { return n.x >= 0 && n.x < 7 && n.y >= 0 && n.y < 7; }

// Callers test the result for null, which they report as a missing row.
const MonsterData* Monster(uint32_t id) { return ConfigManger::Instance().GetData<MonsterData>(id); }
// rfind with start position 0 can match only at the front, so this is a prefix test: "Elite_Vine"
// passes, "Boss_Plant" does not. A null row counts as no elite.
bool IsElite(const MonsterData* m) { return m && m->ScriptName.rfind("Elite_", 0) == 0; }
bool IsDoorBoss(const MonsterData* m) { return m && m->ScriptName.rfind("Boss_", 0) == 0; }

// One checker serves one level: the id given here is the one expected of the layout and opens each
// message. The error list belongs to the caller.
class LevelChecker {
public:
    LevelChecker(int32_t id, std::vector<std::string>& errors) : id_(id), errors_(errors) {}

    void Fail(const std::string& field, const std::string& what) {
        errors_.push_back("Level " + std::to_string(id_) + ", field " + field + ": " + what);
    }
    // Builds the field path used in messages: At("TileList", 3, "Index") gives
    // "TileList[3].Index", and without a member just "TileList[3]".
    static std::string At(const char* list, size_t i, const char* member = nullptr) {
        return std::string(list) + "[" + std::to_string(i) + "]" + (member ? std::string(".") + member : "");
    }

    // A name the game turns into an asset path: not empty (unless allowed), no path parts, no
    // blanks.
    void Name(const std::string& field, const std::string& name, bool mayBeEmpty) {
        if (name.empty()) {
            if (!mayBeEmpty) Fail(field, "a name is needed");
            return;
        }
        // The character is taken as unsigned char because the cctype functions are undefined for
        // negative values, which a plain char can hold for bytes outside ASCII.
        const bool blank = std::any_of(name.begin(), name.end(), [](unsigned char ch) { return std::isspace(ch) || std::iscntrl(ch); });
        // ".." is refused anywhere in the name, so "a..b" fails as well, while a single dot is
        // accepted.
        if (blank || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name.find("..") != std::string::npos)
            Fail(field, "\"" + name + "\" is not a plain name (no \"/\", \"\\\", \"..\" or blanks)");
    }

    // A monster that must be an elite (boss tiles, falling bosses).
    void Elite(const std::string& field, uint32_t id) {
        // An id without a row returns at once, since the elite test and its message need the row's
        // ScriptName.
        const MonsterData* m = Monster(id);
        if (!m) return Fail(field, "monster " + std::to_string(id) + " has no MonsterData row");
        if (!IsElite(m)) Fail(field, "monster " + std::to_string(id) + " (" + (m->ScriptName.empty() ? "a goblin" : m->ScriptName) + ") is not a board elite");
    }

    // Goes through the whole layout without stopping at the first problem. The order matters in
    // one respect: the tile and falling-boss passes fill placed, fromStart and dynamic, and the
    // goal and elite sub-goal tests afterwards rely on them being complete.
    void Check(const LevelData& l) {
        if (l.ID != id_) Fail("ID", "the layout of level " + std::to_string(id_) + " says " + std::to_string(l.ID));
        // A boss door changes several rules below: the door's own names become optional, the goal
        // must be a boss goal, and nothing may wait for the door to open.
        const bool bossDoor = l.DoorType == EDoorType::Boss;

        // Names that become asset paths.
        Name("BgName", l.BgName, false);
        Name("FgName", l.FgName, true);
        Name("Eff_PlayerEnter", l.Eff_PlayerEnter, false);
        // On a boss-door level the three door names may be left empty, but one that is filled in
        // must still be a plain name.
        Name("Eff_DoorOpen", l.Eff_DoorOpen, bossDoor);
        Name("Eff_DoorBroken", l.Eff_DoorBroken, bossDoor);
        Name("DoorName", l.DoorName, bossDoor);
        Name("GoalIcon", l.GoalIcon, false);

        // Tiles: on the board, one per cell, the hero's cell left to a random goblin.
        std::map<NodeIndex, size_t> cells;
        // A multiset, because two tiles with the same monster allow two kills toward GoalCount.
        std::multiset<uint32_t> placed;  // monsters the tiles put on the board
        for (size_t i = 0; i < l.TileList.size(); ++i) {
            const TileData& t = l.TileList[i];
            // A tile refused here or by the next two tests is skipped entirely, so its monster
            // does not count as placed for the goals.
            if (!OnBoard(t.Index)) {
                Fail(At("TileList", i, "Index"), t.Index.ToString() + " is not a board cell");
                continue;
            }
            // emplace leaves an existing entry untouched, so the first tile keeps the cell and
            // it->second is its index for the message about the later one.
            if (auto [it, fresh] = cells.emplace(t.Index, i); !fresh) {
                Fail(At("TileList", i, "Index"), "cell " + t.Index.ToString() + " already has TileList[" + std::to_string(it->second) + "]");
                continue;
            }
            // Both conditions have to hold: a goblin tile with a fixed color on the hero's cell is
            // reported too.
            if (t.Index == l.PlayerIndex && !(t.Type == ETileType::Goblin && t.IsRandomColor)) {
                Fail(At("TileList", i, "Type"), "the hero's cell " + t.Index.ToString() + " takes only a random goblin tile");
                continue;
            }
            if (t.Type == ETileType::Block && !ConfigManger::Instance().GetData<BlockData>(t.StuffingID))
                Fail(At("TileList", i, "StuffingID"), "block " + std::to_string(t.StuffingID) + " has no BlockData row");
            if (t.Type == ETileType::Boss) {
                Elite(At("TileList", i, "StuffingID"), t.StuffingID);
                // Inserted even when Elite() has just objected, so one wrong monster does not also
                // appear as a shortfall in the goal count.
                placed.insert(t.StuffingID);
            }
        }

        // Falling bosses.
        std::multiset<uint32_t> fromStart;
        // Holds the falling bosses of either appear type, whereas fromStart has only those present
        // from the start. The kill goal counts the latter; the elite sub-goal accepts both.
        std::set<uint32_t> dynamic;
        for (size_t i = 0; i < l.DynamicBossList.size(); ++i) {
            const DynamicBossData& b = l.DynamicBossList[i];
            Elite(At("DynamicBossList", i, "BossID"), b.BossID);
            dynamic.insert(b.BossID);
            if (b.BossAppearType == EBossAppearType::SinceStart) fromStart.insert(b.BossID);
            else if (bossDoor) Fail(At("DynamicBossList", i, "BossAppearType"), "SinceOpenDoor on a boss-door level (its door never opens)");
            if (b.RoundNum < 0) Fail(At("DynamicBossList", i, "RoundNum"), "a round count cannot be negative");
        }

        // The door.
        if (bossDoor) {
            const MonsterData* m = Monster(l.DoorStuffingID);
            if (!m) Fail("DoorStuffingID", "monster " + std::to_string(l.DoorStuffingID) + " has no MonsterData row");
            else if (!IsDoorBoss(m)) Fail("DoorStuffingID", "monster " + std::to_string(l.DoorStuffingID) + " is not a door boss");
            // Tested whether or not the door's monster was valid, as the goal type is a separate
            // field.
            if (l.GoalType != EGoalType::Boss) Fail("GoalType", "a boss door ends the level only through a boss goal");
        }

        // The goal.
        if (l.GoalCount < 1) Fail("GoalCount", "at least 1 kill is needed");
        if (l.GoalType == EGoalType::Boss) {
            // The result is optional: when the list cannot be read, the problem is reported once
            // and the loop below runs over an empty list instead.
            const auto ids = ConfigParse::ToStringList(l.GoalStuffingID, ',');
            std::set<uint32_t> goal;
            if (!ids || ConfigParse::StringIsNull(l.GoalStuffingID)) Fail("GoalStuffingID", "a boss goal names the monsters it counts");
            for (const auto& text : ids.value_or(std::vector<std::string>{})) {
                const auto id = ConfigParse::TryParseInt(text);
                // The negative test has to come before the cast, since a negative number would
                // wrap round to a large unsigned id.
                if (!id || *id < 0 || !Monster(static_cast<uint32_t>(*id))) {
                    Fail("GoalStuffingID", "\"" + text + "\" is not a monster id with a MonsterData row");
                    continue;
                }
                // A set, so "5,5" is one monster; counting it twice would double the kills it
                // seems to offer.
                goal.insert(static_cast<uint32_t>(*id));
            }
            int32_t reachable = 0;
            for (uint32_t id : goal) {
                // Adds up the kills on offer. With goal monster 12 on two tiles and once among the
                // bosses falling from the start, reachable is 3, so a GoalCount of 3 passes and 4
                // is reported. Bosses that appear only once the door opens are left out.
                reachable += static_cast<int32_t>(placed.count(id) + fromStart.count(id));
                // The door boss is a single monster and adds one kill at most, as goal holds each
                // id once.
                if (bossDoor && l.DoorStuffingID == id) ++reachable;
            }
            // With no valid goal id the count would be 0 and this message would only repeat the
            // problem already named.
            if (!goal.empty() && l.GoalCount > reachable)
                Fail("GoalCount", std::to_string(l.GoalCount) + " kills asked, the tiles, the bosses falling from the start and the door place " +
                                      std::to_string(reachable) + " of \"" + l.GoalStuffingID + "\"");
        }

        // The chest sub-goal.
        const DynamicChestData& chest = l.ChestData;
        // Chests without the sub-goal are allowed; it is the sub-goal that needs at least one.
        if (l.HasSubGoal2 && chest.ChestList.empty()) Fail("ChestData.ChestList", "the chest sub-goal needs a chest to drop");
        int32_t ratios = 0;
        for (size_t i = 0; i < chest.ChestList.size(); ++i) {
            const ChestPriority& c = chest.ChestList[i];
            const std::string field = "ChestData." + At("ChestList", i);
            if (!ConfigManger::Instance().GetData<ChestData>(c.ID)) Fail(field + ".ID", "chest " + std::to_string(c.ID) + " has no ChestData row");
            if (c.Ratio < 1 || c.Ratio > 100) Fail(field + ".Ratio", "a chance of " + std::to_string(c.Ratio) + " is not 1 to 100");
            // Out-of-range ratios are added as well, so the total in the message is that of the
            // list as written.
            ratios += c.Ratio;
        }
        // An empty list passes. Otherwise 60 and 40 are accepted, while 60 and 30 are reported as
        // 90.
        if (!chest.ChestList.empty() && ratios != 100) Fail("ChestData.ChestList", "the ratios add up to " + std::to_string(ratios) + ", not 100");
        // The appear type matters only when the level has chests or asks for them; otherwise its
        // value is ignored.
        if (bossDoor && (l.HasSubGoal2 || !chest.ChestList.empty()) && chest.AppearType == EBossAppearType::SinceOpenDoor)
            Fail("ChestData.AppearType", "SinceOpenDoor on a boss-door level (its door never opens)");

        // The elite sub-goal.
        if (l.HasSubGoal3 && !placed.count(l.SubGoalBossID) && !dynamic.count(l.SubGoalBossID) && !(bossDoor && l.DoorStuffingID == l.SubGoalBossID))
            Fail("SubGoalBossID", "monster " + std::to_string(l.SubGoalBossID) + " is not placed by a tile, a falling boss or the door");

        // Slot decorations.
        for (size_t i = 0; i < l.DecoratorList.size(); ++i) {
            const DecoratorData& d = l.DecoratorList[i];
            if (!kDecoratorScripts.count(d.ScriptName))
                Fail(At("DecoratorList", i, "ScriptName"), "\"" + d.ScriptName + "\" is not a registered decorator");
            // The first comma separates the number from the effect name: "25,Glow" gives 25 and
            // "Glow". Without a comma the test below fails before substr is reached, and no name
            // is checked.
            const auto comma = d.ParamStr.find(',');
            if (comma == std::string::npos || !ConfigParse::TryParseInt(d.ParamStr.substr(0, comma)))
                Fail(At("DecoratorList", i, "ParamStr"), "\"" + d.ParamStr + "\" is not \"<whole number>,<effect template>\"");
            else
                Name(At("DecoratorList", i, "ParamStr"), d.ParamStr.substr(comma + 1), false);
            if (d.EffectNodes.empty()) Fail(At("DecoratorList", i, "EffectNodes"), "a decoration needs at least one cell");
            for (size_t k = 0; k < d.EffectNodes.size(); ++k) {
                const DecoratorEffectNode& n = d.EffectNodes[k];
                // Path to the nested entry, for example "DecoratorList[0].EffectNodes[2]", to
                // which the member names are appended.
                const std::string node = At("DecoratorList", i) + "." + At("EffectNodes", k);
                if (!OnBoard(n.Index)) Fail(node + ".Index", n.Index.ToString() + " is not a board cell");
                Name(node + ".Prefab", n.Prefab, false);
                Name(node + ".Icon", n.Icon, true);
            }
        }

        // What the level card lists as its drops.
        std::vector<uint32_t> drops;
        {
            // The inner block ends the capture right after this one call, which is why drops is
            // declared outside it.
            engine::LogCapture quiet;  // missing rows are reported above
            drops = CommonFunction::GetAllDropSource(l);
        }
        // Both ends are errors: a level must drop something, and no more kinds than kMaxDropKinds.
        if (drops.empty() || drops.size() > kMaxDropKinds)
            Fail("TileList", "the level drops " + std::to_string(drops.size()) + " kinds of material (1 to 5 wanted, from blocks and elites)");
    }

private:
    int32_t id_;
    std::vector<std::string>& errors_;
};

}  // namespace

// A layout that does not parse gives just the reader's error, because the rule checks need the
// parsed data. Data is dereferenced only after the result has tested true.
std::vector<std::string> CheckLevelLayout(int32_t levelId, const nlohmann::json& document) {
    std::vector<std::string> errors;
    const LevelDataResult read = LevelData::FromDocument(document, levelId);
    if (!read) {
        errors.push_back(read.Error);
        return errors;
    }
    LevelChecker(levelId, errors).Check(*read.Data);
    return errors;
}

// Maps each file name, with the layout folder cut off, to its document. The plant and template
// checks use it as well, so a change in the keys alters the level names in their messages.
std::map<std::string, nlohmann::json> ReadLevelLayouts(const std::filesystem::path& dataDir) {
    std::map<std::string, nlohmann::json> out;
    BundleSource source(dataDir);
    // Derives the folder from a sample asset path by cutting after its last slash: "x/y/0.asset"
    // would give "x/y/". The folder therefore follows AssetPath instead of being written out a
    // second time.
    const std::string prefix = LevelData::AssetPath(0).substr(0, LevelData::AssetPath(0).rfind('/') + 1);
    for (const auto& [path, where] : source.Entries()) {
        if (path.rfind(prefix, 0) != 0) continue;
        auto asset = source.Load<engine::DataAsset>(path);
        // An unreadable asset stays in the map as a null document, so that CheckLevelLayouts can
        // tell a broken file from an absent one.
        out[path.substr(prefix.size())] = asset ? asset->Data() : nlohmann::json();  // null: not a readable data asset
    }
    return out;
}

// Compares two sets of ids, those the chapters ask for and those the bundles hold, and reports
// differences both ways. Each layout present in both then goes through CheckLevelLayout.
std::vector<std::string> CheckLevelLayouts(const std::filesystem::path& dataDir) {
    std::vector<std::string> errors;
    // Overlapping chapter ranges merge here. The loop that fills it stops after 1000 ids per
    // chapter, which bounds the work if an EndID is far too large. Without any chapter data it
    // stays empty, and each layout file is then reported as belonging to no chapter.
    std::set<int32_t> wanted;
    if (const auto* chapters = ConfigManger::Instance().GetDataList<ChapterData>())
        for (const auto* c : *chapters)
            for (int32_t id = c->StartID; id <= c->EndID && id - c->StartID < 1000; ++id) wanted.insert(id);
    const std::string folder = LevelData::AssetPath(0).substr(0, LevelData::AssetPath(0).rfind('/') + 1);
    std::set<int32_t> found;
    for (const auto& [name, document] : ReadLevelLayouts(dataDir)) {
        // "<id>.asset" with a plain decimal id.
        const auto dot = name.find('.');
        // Without a dot, find gives npos and the stem is the whole name; the comparison with stem
        // + ".asset" below then refuses it.
        const std::string stem = name.substr(0, dot);
        // At most five digits keep stoi from overflowing, and refusing leading zeros gives each id
        // a single spelling: "7" is accepted, "007" is not.
        const bool numeric = !stem.empty() && stem.size() < 6 && std::all_of(stem.begin(), stem.end(), [](unsigned char ch) { return std::isdigit(ch); }) &&
                             (stem == "0" || stem[0] != '0');
        const int32_t id = numeric ? std::stoi(stem) : -1;
        // Comparing the full name catches longer endings: "12.asset.bak" has the stem "12" but is
        // not "12.asset".
        if (!numeric || name != stem + ".asset" || !wanted.count(id)) {
            errors.push_back(folder + name + ": not the layout of a chapter level (levels are <id>.asset, ids of the chapters)");
            continue;
        }
        // Recorded before the null test, so an unreadable layout is not listed a second time as
        // missing.
        found.insert(id);
        if (document.is_null()) {
            errors.push_back("Level " + stem + ": " + folder + name + " cannot be read as a data asset");
            continue;
        }
        for (auto& e : CheckLevelLayout(id, document)) errors.push_back(std::move(e));
    }
    // Whatever the chapters want and the loop did not record has no layout file at all.
    for (int32_t id : wanted)
        if (!found.count(id)) errors.push_back("Level " + std::to_string(id) + ": no layout (wanted " + LevelData::AssetPath(id) + ")");
    return errors;
}

}  // namespace contentcheck
