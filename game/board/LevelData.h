#pragma once
// The layout of one level: background, door, goals, anger, colours, the hero's start cell, the
// bosses that fall in later, slot decorations and the fixed contents of board cells. One record per
// level, stored as the data asset "Assets/ABResource/Config/Level/<id>.asset" and read-only while the
// level runs.
//
// Stored form (JSON): an object whose members are the fields below by their exact names; enums are
// written as their member names ("Boss", "Color4"), cells as {"x": row, "y": column}, vectors as
// {"x", "y", "z"}, lists as arrays. A member the record does not have is refused; a member left out
// keeps the value of a new record (the defaults below), at every depth.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/BoardEnums.h"
#include "board/NodeIndex.h"
#include "engine/math/Vector.h"

// What a layout tile places in its cell.
enum class ETileType : int32_t { Goblin = 0, Boss = 1, Trap = 2, Block = 3 };

// What the level's goal counts: goblins killed by the hero, or kills of the listed bosses.
enum class EGoalType : int32_t { Goblin = 0, Boss = 1 };

// When a dynamic boss or a chest starts counting rounds: from the level's start or from the door's
// opening.
enum class EBossAppearType : int32_t { SinceStart = 0, SinceOpenDoor = 1 };

// The fixed content of one board cell. A new tile is a random-colour goblin of Color1, id 0.
struct TileData {
    NodeIndex Index;
    ETileType Type = ETileType::Goblin;
    bool IsRandomColor = true;
    ETileColor Color = ETileColor::Color1;
    uint32_t StuffingID = 0;  // block id for Block tiles, monster id for Boss tiles

    // Copies everything but the cell.
    void CopyValue(const TileData& other);
    bool operator==(const TileData&) const = default;
};

// A boss that falls onto the board after `RoundNum` rounds, counted as `BossAppearType` says.
struct DynamicBossData {
    uint32_t BossID = 0;  // monster id
    EBossAppearType BossAppearType = EBossAppearType::SinceStart;
    int32_t RoundNum = 0;
    bool operator==(const DynamicBossData&) const = default;
};

// One chest the chest drop may pick, with its chance in per cent.
struct ChestPriority {
    uint32_t ID = 0;  // chest id
    int32_t Ratio = 0;
    bool operator==(const ChestPriority&) const = default;
};

// When the level's chest drops and which one; the ratios of `ChestList` add up to 100.
struct DynamicChestData {
    EBossAppearType AppearType = EBossAppearType::SinceStart;
    int32_t RoundNum = 0;
    std::vector<ChestPriority> ChestList;
    bool operator==(const DynamicChestData&) const = default;
};

// A decorated cell: its marker icon and the marker object template (monster path).
struct DecoratorEffectNode {
    NodeIndex Index;
    std::string Icon;
    std::string Prefab;
    bool operator==(const DecoratorEffectNode&) const = default;
};

// A slot decoration of the kind `ScriptName` over the cells of `EffectNodes`, with its own
// parameter text.
struct DecoratorData {
    std::string ScriptName;
    std::vector<DecoratorEffectNode> EffectNodes;
    std::string ParamStr;
    bool operator==(const DecoratorData&) const = default;
};

struct LevelDataResult;

class LevelData {
public:
    int32_t ID = 0;  // level id; part of the level's random seed
    std::string BgName;  // level object templates of the background and foreground; empty: none
    std::string FgName;
    engine::Vector3 DoorCenterOffset;  // where the door light centres its open and boss-death effects
    std::string Eff_PlayerEnter;       // effect templates: the hero's entry, the door opening, breaking
    std::string Eff_DoorOpen;
    std::string Eff_DoorBroken;
    EDoorType DoorType = EDoorType::Normal;
    std::string DoorName;         // door object template (normal door)
    uint32_t DoorStuffingID = 0;  // monster id of the door boss (boss door)
    bool HasSubGoal2 = true;      // the chest sub-goal
    DynamicChestData ChestData;
    bool HasSubGoal3 = true;      // the elite sub-goal
    uint32_t SubGoalBossID = 0;   // the elite whose death meets the elite sub-goal
    EGoalType GoalType = EGoalType::Goblin;
    std::string GoalStuffingID;   // monster ids counted by a boss goal, separated by ","
    int32_t GoalCount = 0;
    std::string GoalIcon;
    int32_t InitAngryGoblin = 0;  // kept for the editor; the start phase angers IncAngryGoblin
    int32_t IncAngryGoblin = 0;   // goblins turned angry in each anger phase
    int32_t MaxAngryGoblin = 0;   // 0 switches anger off; otherwise not read
    std::vector<ETileColor> AvailableColors;  // colours of random goblins
    NodeIndex PlayerIndex;                    // the hero's start cell
    std::vector<DynamicBossData> DynamicBossList;
    std::vector<DecoratorData> DecoratorList;
    std::vector<TileData> TileList;

    // The editor's set-up of a new layout: all four colours, and 49 default tiles, one per cell,
    // rows 0 to 6 and in each row columns 0 to 6.
    void Initialize();

    // The one reader of stored layouts (level start and content check). `levelId` only names the
    // level in errors. Refused: text that is not JSON, a member of the wrong type or unknown to
    // the record, an enum name that does not exist, a number out of its field's range, a
    // `PlayerIndex` that is not one of the 49 board cells, an empty `AvailableColors`.
    static LevelDataResult FromJson(std::string_view text, int32_t levelId);
    static LevelDataResult FromDocument(const nlohmann::json& document, int32_t levelId);
    // Loads the level's data asset through the resource library (allocation Temp, released after
    // reading) and reads it.
    static LevelDataResult Load(int32_t levelId);
    // The stored form; FromDocument(ToJson()) gives the same record back.
    nlohmann::json ToJson() const;

    // "Assets/ABResource/Config/Level/<id>.asset"
    static std::string AssetPath(int32_t levelId);

    bool operator==(const LevelData&) const = default;
};

// What reading a layout gave: the record, or the error. `Error` reads
// "Level 12, field TileList[3].StuffingID: <what is wrong>" (list positions count from 0), or
// "Level 12: <what>" when no field is at fault (not JSON, asset missing); `Field` holds the field
// path alone ("TileList[3].StuffingID", empty when none).
struct LevelDataResult {
    std::optional<LevelData> Data;
    std::string Field;
    std::string Error;

    explicit operator bool() const { return Data.has_value(); }
};

// Member names of the layout enums, as stored ("Goblin", "SinceOpenDoor", "Color3"); "?" for a
// value outside the enum.
const char* EnumName(ETileType v);
const char* EnumName(EGoalType v);
const char* EnumName(EBossAppearType v);
const char* EnumName(EDoorType v);
const char* EnumName(ETileColor v);
