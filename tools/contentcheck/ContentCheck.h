#pragma once
// The content check: every cross-reference of the default data set resolves. Tables, range shapes
// and tuning values are read through the game's own loaders from a built data directory.
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace contentcheck {

// Every problem found, one clear line each ("Config/TaskDailyData row 8, field Chest: chest 5
// has no ChestData row"). Empty when the data set is sound. A sprite or sound that a table,
// constant or level layout names and the bundles do not hold is a problem, and so is a missing
// board template (a strict reference, see ReferencedAssets); other object templates are reported
// only.
std::vector<std::string> CheckDataDir(const std::filesystem::path& dataDir);

// An asset that the data set or the game's constants name, and whether the built bundles hold it.
struct AssetRef {
    std::string kind;   // "sound", "sprite", "monster template", "level template", "screen template"
    std::string name;   // as the data gives it
    std::string where;  // the table row and field, or the constant
    bool found = false;
    std::string wanted;  // where the game looks for it ("Assets/ABResource/Sound/x.wav, .mp3 or .ogg")
    bool strict = false; // a missing one fails the check (sprites, sounds, the board's templates)
};

// Every sound, sprite and object template named by the tables and the constants, looked up in the
// bundle index of the data directory: sounds as Sound/<name>.wav|mp3|ogg; sprites both at the
// sprite path Texture/Sprite/<name>.png (icons loaded by name) and packed in "UIAtlas" (icons the
// screens take from their atlas); templates under Prefab/Monster, Prefab/Level or Prefab/UI.
// The board's templates (goblins, blocks and their break effects, chests, materials, the goblin
// effects, everything a level layout names, the hero) are strict; the other templates (enemies,
// screens) are made with their own work, so for them this is a report only.
std::vector<AssetRef> ReferencedAssets(const std::filesystem::path& dataDir);

// One level layout against the loaded configuration tables (ConfigManger): the layout reads
// (LevelData::FromDocument), its ID is `levelId`, its tiles stand on board cells, one per cell, the
// hero's cell holding at most a random goblin tile; block, chest and monster ids have rows; boss
// tiles and falling bosses are elites, a boss door is a door boss with a boss goal; goals can be
// met (a boss goal asks at most the goal monsters that tiles, bosses falling from the start and the
// door place); nothing waits for the door of a boss-door level to open; chest ratios add up to
// 100; the elite sub-goal's monster is placed; decorators are registered, their parameters
// "<int>,<effect template>", their cells on the board; the level drops 1 to 5 kinds of material;
// every name is a plain name. One line per problem, "Level 12, field TileList[3].StuffingID: ...".
std::vector<std::string> CheckLevelLayout(int32_t levelId, const nlohmann::json& document);

// Every level layout of the data directory's bundles, by file name below the level folder
// ("12.asset"); a null document for an entry that is not a readable data asset.
std::map<std::string, nlohmann::json> ReadLevelLayouts(const std::filesystem::path& dataDir);

// Exactly one layout per chapter level (ChapterData StartID to EndID), none else, each checked
// with CheckLevelLayout. Needs the tables loaded.
std::vector<std::string> CheckLevelLayouts(const std::filesystem::path& dataDir);

// The board templates hold what the pieces play and read: each goblin (MonsterData rows without a
// script) a skeleton with "chosen", "fall", "angry", "attack" (exactly one "attack" event) and two
// or more idle entries (its IdleAnimRandom's, or "idle", "idle_2", ... without one); each block an
// Animator and a hit-point TextMesh at its lower right; each normal door of a layout the animator
// states "close" and "open"; the hero the skins "skin_normal" and every HeroSkin, every clip it
// plays (the weapons' too), one "attack" event in each normal attack and in the door pair, four or
// more in "attack2". Templates that are missing are left to the presence check.
std::vector<std::string> CheckBoardTemplates(const std::filesystem::path& dataDir);

// The door bosses: the statue's template ("Body" first with idle cycler, angry, attack, injured,
// dead, enter; "Statue" and "Eyes" states; "LeftHand"/"RightHand" with a BuddhaHand and an
// "attack" clip of exactly one "attack" event; "door"), the snowman's ("Body" with its clips, a
// BossDoorControl, a hit-point label), "IceCone", the effects "Eff_Warring", "Eff_HandSlam" and
// "Eff_DoorBroken", and the snowman rows' cone counts (0 to 49). Needs the tables loaded.
std::vector<std::string> CheckDoorBossTemplates(const std::filesystem::path& dataDir);
// The vines' templates: the plant door boss ("Boss", "Eff_BaoZhao2", "Eff_BaoZhao", "door"; every
// clip it plays, "vine_boom" with one "die" event), the vine elite, "Tentacle" (a TentacleConfig,
// the 16 shapes, the angry loops and attacks it names, each attack with an "attack" event),
// "SpikeWeed" (its component, "thorn"); each vine elite tile's root on the board.
std::vector<std::string> CheckPlantContent(const std::filesystem::path& dataDir);

// The main-line guides: "MainLineGuideUI" with its backdrop, finger and lock, and one template per
// guide with its component and GuideID, its steps named by index (as many as the screens show),
// EndShowNext only on the step that ends the guide in play, and each step's target on the template
// of its screen ("/UIRoot/<canvas>/<screen>/...", or a marker a screen moves, by bare name).
std::vector<std::string> CheckGuideTemplates(const std::filesystem::path& dataDir);

}  // namespace contentcheck
