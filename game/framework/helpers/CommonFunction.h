#pragma once
// Static game helpers shared by every subsystem: board geometry and facing, colour matching, goal
// flags, drop lists and drop rolls, configuration cells and texts by id, the shared generator,
// and the save-file cipher. Each group is implemented in its own source file (named in the
// group's heading).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Config/ConfigRecords.h"
#include "board/BoardEnums.h"
#include "board/NodeIndex.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/helpers/GameRandom.h"

enum class EEquipType : int32_t;
namespace Config {
class EquipData;
}
namespace engine {
class CanvasGroup;
class GameObject;
class Material;
class Transform;
}  // namespace engine

class CommonFunction {
public:
    // ---- Save-file cipher (CommonFunctionCipher.cpp) ----
    // AES-256-ECB with PKCS7 padding under the key of AesKey, in standard Base64. A fresh cipher
    // is made on every call.

    // UTF-8 text -> Base64 of its encryption. Nothing for the empty text (not the encryption of
    // zero bytes).
    static std::optional<std::string> AesEncrypt(std::string_view text);
    // Base64 -> decrypted text. Nothing for the empty input, and nothing (with the reason in
    // `error`) for text that is not Base64, was written under another key or is damaged.
    static std::optional<std::string> AesDecrypt(std::string_view base64, std::string* error = nullptr);
    // ---- Game rules (CommonFunction.cpp) ----

    // The configuration tables' mark of an empty cell.
    static constexpr const char* ConfigNullStr = "0";

    // --- board geometry and facing

    // Inside the 7 by 7 board.
    static bool IsNodeIndexValid(NodeIndex i);
    // The row axis wins: Up or Down when the row offset is not 0, else Right or Left; (0,0) logs
    // "GetDirectionByOffset error: (0,0)" and gives None.
    static EDirection GetDirectionByOffset(NodeIndex d);
    static NodeIndex GetNodeIndexOffsetByDirection(EDirection direction);
    // A screen-plane unit vector (y up).
    static engine::Vector2 GetPosOffsetByDirection(EDirection direction);
    // Mirrors x to face right (negative x) when faceTo's column offset is positive, else left.
    static engine::Vector3 GetDirScale(engine::Vector3 scale, NodeIndex faceTo);
    // Faces from `from` toward `to` by their x positions; unchanged when they are level.
    static engine::Vector3 GetDirScale(engine::Vector3 scale, engine::Vector3 from, engine::Vector3 to);
    // The rotation about the view axis that points along `direction`, in degrees.
    static float Get2DQuaternion(engine::Vector2 direction);

    // --- colours and goals

    // Whether a unit of colour c2 may follow one of colour c1 on a path.
    static bool IsRightColor(EUnitColor c1, EUnitColor c2);
    // The display colour of Color1 to Color4 and All; any other colour is fully transparent.
    static engine::Color GetSlotColorValue(EUnitColor color);
    // Every flag of `wanted` is set in `current`.
    static bool JudgeGoalComplete(EGoalCompleteSign current, EGoalCompleteSign wanted);

    // --- drops

    // "id,percent;id,percent" -> entries; nothing for an empty cell or when no entry is kept.
    // Pieces that do not parse, or a missing percent, read 0. `id` is not used.
    static std::optional<std::vector<MonsterDrop>> ParseDropList(uint32_t id, std::string_view cell);
    // The weighted roll on the engine's shared generator: r in 0..99, walk the list subtracting
    // ratios. False (id 0) for a missing or empty list or when no entry is hit.
    static bool RandomDropSourceID(const std::optional<std::vector<MonsterDrop>>& list, uint32_t& id);
    // The same with a given roll (0..99).
    static bool PickDropSourceID(const std::vector<MonsterDrop>& list, int roll, uint32_t& id);

    // One fixed tile of a level layout as the drop survey sees it.
    struct DropTile {
        bool isBoss = false;  // a boss tile; otherwise a block tile
        uint32_t id = 0;
    };
    // The distinct material ids a level can drop: its falling bosses' drops, then its block and
    // boss tiles' drops, in order. Missing rows log "<layoutName> 找不到 BossID = <id>" or
    // "<layoutName> 找不到 BlockID = <id>". The list is the caller's own.
    static std::vector<uint32_t> GetAllDropSource(std::string_view layoutName, const std::vector<uint32_t>& dynamicBossIds,
                                                  const std::vector<DropTile>& tiles);
    // The same over a level layout record (its ID names it; DynamicBossList[i].BossID; TileList
    // entries with Type Block or Boss and their StuffingID).
    template <typename TLayout>
    static std::vector<uint32_t> GetAllDropSource(const TLayout& layout) {
        std::vector<uint32_t> bosses;
        for (const auto& boss : layout.DynamicBossList) bosses.push_back(boss.BossID);
        std::vector<DropTile> tiles;
        for (const auto& tile : layout.TileList) {
            using TileType = decltype(tile.Type);
            if (tile.Type == TileType::Block) tiles.push_back({false, tile.StuffingID});
            else if (tile.Type == TileType::Boss) tiles.push_back({true, tile.StuffingID});
        }
        return GetAllDropSource(std::to_string(layout.ID), bosses, tiles);
    }

    // --- weapons and costs

    // Sword, Shield and Bow.
    static bool IsWeaponType(EEquipType type);
    // The guide weapon's forge gate: true when the whole create list is affordable, or when fewer
    // than 3 entries are short and they miss at most 20 in sum. `owned` gives the player's count
    // of a material.
    static bool CanGuideSmithyWeaponCreate(const std::vector<ResDrop>& createList, const std::function<int32_t(uint32_t)>& owned);

    // --- costs and weapons over the player's data (CommonFunctionPlayer.cpp)

    // The player owns at least SourceNum of SourceID.
    static bool CheckSourceEnough(const ResDrop& cost);
    // Every cost is affordable (an empty list is).
    static bool CheckSourceEnough(const std::vector<ResDrop>& costs);
    // SourceNum minus the owned amount (0 or less when affordable).
    static int CheckSourceNoEnough(const ResDrop& cost);
    // Spends the cost (PlayerData::ConsumeSource).
    static void UseSource(const ResDrop& cost);
    // UseSource for each entry in order; callers check affordability first.
    static void UseSourceList(const std::vector<ResDrop>& costs);
    static bool CheckWeaponHas(uint32_t id);
    static bool CheckWeaponUsed(uint32_t id);
    // UnlockLevelFinish 0 or less, or that normal-mode level passed.
    static bool CheckWeaponUnlock(const Config::EquipData& row);
    // The gate above over the guide weapon's create list and the player's materials; false
    // without the guide weapon's row (logged by GuideLineManager::GuideWeaponData).
    static bool CanGuideSmithyWeaponCreate();

    // --- configuration cells and texts

    static bool IsConfigStringNull(std::string_view text);
    static std::string SetConfigStringToEmptyIf0(std::string_view text);
    // The parts between separators, the last part dropped when it is empty ("" gives none).
    static std::vector<std::string> ToStringList(std::string_view text, char separator);
    // The non-empty parts as numbers; a part that is not one throws Config::ConfigCellError.
    static std::vector<int32_t> ToIntList(std::string_view text, char separator);
    static std::vector<uint32_t> ToUintList(std::string_view text, char separator);
    // Each value followed by the separator ("1,2,").
    static std::string ListToString(const std::vector<int32_t>& values, char separator);
    // The Content of the LanguageData row, or "" when there is none.
    static std::string GetStringData(uint32_t id);
    // The text before the last "(Clone)", or the whole text.
    static std::string RemoveCloneStr(std::string_view text);

    // ---- Display helpers (CommonFunctionDisplay.cpp) ----

    // A copy of `tpl` under `parent` with local position 0, local scale 1 and no local rotation;
    // nullptr when either is missing. Screens build their list rows and icons with it.
    static engine::GameObject* CopyTemplate(const engine::GameObject* tpl, engine::GameObject* parent);
    // Sets the layer of the object and of all its descendants.
    static void SetLayer(engine::Transform* transform, int layer);
    // Shows (alpha 1, interactable, blocking touches) or hides (alpha 0, neither) a group.
    static void SetCanvasGroupEnable(engine::CanvasGroup* group, bool enable);
    // A screen-UI raycast at the pointer (touch 0) hits anything; false without an event system.
    static bool IsTouchedGUIObjects();
    // The grey-out and chapter-lock materials ("MatGray", "MatChapterLock" from the grey-material
    // path, class Persistent), loaded on first use and kept; nullptr (and a retry on the next
    // call) when the asset cannot be loaded.
    static std::shared_ptr<engine::Material> MAT_GRAY();
    static std::shared_ptr<engine::Material> MAT_CAPTERLOCK();

    // --- random

    // The helpers' shared generator, seeded from the clock on first use.
    static GameRandom& MRandom();
    // Replaces the shared generator with one of a fixed seed (tests, replays).
    static void SeedMRandom(int32_t seed);
    // A value in steps of 0.01: round(min*100) .. floor(max*100) (upper bound excluded) times
    // 0.01; the lower bound without drawing when the range is empty.
    static float NextFloat(GameRandom& random, float min, float max);
};
