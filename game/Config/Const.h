/*
 * Gathers the values that the code refers to by name instead of repeating literals. Nearly all of
 * it is constexpr and fixed at compile time, with the nested classes serving as named groups that
 * need no instance. The exception is the pair of masks in LayerName, which depend on the engine's
 * layer table and are filled at run time by InitLayerMasks. Code that uses these masks has to run
 * after that call. Some entries depend on each other by position or size, such as the attack
 * animations and their sounds, so they have to be changed together.
 */
#pragma once
// The game's fixed numbers and names that are not configuration tables. Asset names are the
// assets' real names, misspellings included ("plyaer_die"; goblin_attack_2 and goblin_attack_3
// name each other's sound).
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "board/NodeIndex.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

// One path-length reward tier: a path of at least StepNum pieces earns DiamondCount diamonds.
struct StepDiamondInfo {
    int32_t StepNum = 0;
    const char* UIPrefab = "";
    const char* Prefab = "";
    int32_t DiamondCount = 0;
};

// The texts are plain const char pointers, so == between two of them compares addresses. Wrap one
// side in std::string_view to compare the characters.
class Const {
public:
    // Rows and columns count from 0, so the grid's last row is 6 and DOOR_INDEX sits one row past
    // it, in the middle column 3. DOOR_INDEX is written as literals and doesn't follow a change of
    // these two sizes.
    static constexpr int BOARD_ROWS = 7;
    static constexpr int BOARD_COLUMNS = 7;
    // The door slot above the middle of the top row (outside the 7 by 7 grid).
    static constexpr NodeIndex DOOR_INDEX{7, 3};
    static constexpr int MinLevelID_Nor = 1;
    // Both ends are inclusive: 1 to 90 makes 90 levels.
    static constexpr int MaxLevelID_Nor = 90;
    static constexpr int RestartLevelID_Nor = 3;
    static constexpr const char* GoblinAttackRangeName = "lingxing_1";
    // Has the type of ResDrop::SourceID and is not 0, the id that EquipData treats as an empty
    // slot.
    static constexpr uint32_t DiamondSourceID = 1;
    static constexpr const char* GoalSceneObj_Door = "goalobj_door";
    static constexpr const char* GoalSceneObj_Chest = "goalobj_chest";
    static constexpr const char* GoalSceneObj_Elite = "goalobj_elite";
    // The numbers in braces are argument positions, so the values must be passed in that order: 3
    // and then 5 gives "3/5".
    static constexpr const char* Str_Pro = "{0}/{1}";
    static constexpr const char* Str_NextLine = "{0}\n{1}";
    static constexpr const char* Str_Add = "+{0}";
    // D2 is the .NET style of format item: at least two digits, padded with zeros, so 1, 2 and 3
    // give "01:02:03". std::format does not accept this specifier, so these texts need a formatter
    // that knows it.
    static constexpr const char* Str_TimeNum3 = "{0:D2}:{1:D2}:{2:D2}";
    static constexpr const char* Str_TimeNum2 = "{0:D2}:{1:D2}";
    static constexpr int MultipAward_Inn = 2;
    static constexpr int MultipAward_InnStr = 5;
    // Code that counts in seconds has to convert first: 10 * 60 = 600.
    static constexpr int AD_CD_Reduce = 10;  // minutes
    static constexpr bool ChestOpenOneByOne = false;
    static constexpr int AD_SmithySource_MaxNeedType = 2;
    static constexpr int AD_SmithySource_MaxNeedNum = 20;
    static constexpr const char* GemSpriteName = "tu_zuanshi";
    static constexpr const char* GoblinSpriteName = "icon_goblin";
    // Holds the same number as DiamondSourceID but is a separate signed constant, so a change to
    // one does not carry over to the other.
    static constexpr int BloodRecover_ConsumeSource = 1;
    static constexpr int HPMin = 0;
    // BloodRecover needs one entry for each possible number of missing hearts, HPMax - HPMin + 1 =
    // 4. With 1 heart left, 3 - 1 = 2 are missing and the cost is BloodRecover[2] = 10. Raising
    // HPMax without lengthening the array would let the index run past its end.
    static constexpr int HPMax = 3;
    // Inn healing cost, indexed by the hearts missing (0 to 3).
    static constexpr std::array<int, 4> BloodRecover{5, 5, 10, 15};
    // Sorted by rising StepNum, and a long path meets several tiers at once: 17 pieces satisfy
    // both 10 and 15. A search for the best tier therefore has to keep the last match, here 2
    // diamonds, and must allow for no match below 10 pieces.
    static constexpr std::array<StepDiamondInfo, 5> StepDiamondReward{{
        {10, "baoshi_UI_1", "baoshi_1", 1},
        {15, "baoshi_UI_2", "baoshi_2", 2},
        {20, "baoshi_UI_3", "baoshi_3", 3},
        {25, "baoshi_UI_4", "baoshi_4", 4},
        {30, "baoshi_UI_5", "baoshi_5", 5},
    }};
    // Channels run from 0 to 1, not 0 to 255: a red of 119 is stored as 119 / 255 = 0.46666667.
    // The fourth number is alpha, so this grey is also a quarter transparent.
    static constexpr engine::Color ColorGray{0.46666667f, 0.40392157f, 0.40392157f, 0.75f};
    static constexpr engine::Color ColorEnough{0.47058824f, 1.0f, 0.2509804f, 1.0f};
    static constexpr engine::Color ColorNotEnough{1.0f, 0.3529412f, 0.2509804f, 1.0f};
    // Both sizes share the height 138 and differ only in width, so a row that mixes them has to
    // add up the actual widths instead of multiplying one by the count.
    static constexpr engine::Vector2 LevelSizeUnlock{165, 138};
    static constexpr engine::Vector2 LevelSizeLock{132, 138};

    class Tags {
    public:
        static constexpr const char* Player = "Player";
    };

    class RangeName {
    public:
        static constexpr const char* fangxing_1 = "fangxing_1";
    };

    class AtlasName {
    public:
        static constexpr const char* UIAtlas = "UIAtlas";
    };

    class FontName {
    public:
        static constexpr const char* shu_b = "shu_b";
    };

    // The strings are what the animation data is looked up by, and some differ from their
    // constants: Scare plays "chosen" and BeAttack plays "injured". A constant can be renamed
    // freely, but its string has to match the asset.
    class AnimName {
    public:
        static constexpr const char* Idle = "idle";
        static constexpr const char* Scare = "chosen";
        static constexpr const char* Fall = "fall";
        static constexpr const char* Angry = "angry";
        static constexpr const char* Close = "close";
        static constexpr const char* Open = "open";
        static constexpr const char* Attack = "attack";
        static constexpr const char* BeAttack = "injured";
        static constexpr const char* PlayerEnter_1 = "enter_1";
        static constexpr const char* PlayerEnter_2 = "enter_2";
        static constexpr const char* Dead = "dead";
        static constexpr const char* Tired = "tired";
        static constexpr const char* Ready = "ready";
        static constexpr const char* Enter = "enter";
        static constexpr const char* retract = "retract";
        static constexpr const char* opendoor_1 = "opendoor_1";
        static constexpr const char* opendoor_2 = "opendoor_2";
        static constexpr const char* sword_ready1 = "sword_ready1";
        static constexpr const char* sword_ready2 = "sword_ready2";
        // "attack2" is left out of PlayerNorAttackAnimName, so picking an index from that array
        // can't give the big attack.
        static constexpr const char* PlayerBigAttackAnimName = "attack2";
        // The hero's normal attacks.
        static constexpr std::array<const char*, 3> PlayerNorAttackAnimName{"attack1_1", "attack1_2", "attack3"};
    };

    // The digit in the sprite name runs against the one in the constant, and the two add up to 4:
    // SubGoalState_Yes_1 is "tu_chengjiu_3". The No variant is the same name with "_0" at the end.
    class SpriteName {
    public:
        static constexpr const char* SubGoalState_No_1 = "tu_chengjiu_3_0";
        static constexpr const char* SubGoalState_No_2 = "tu_chengjiu_2_0";
        static constexpr const char* SubGoalState_No_3 = "tu_chengjiu_1_0";
        static constexpr const char* SubGoalState_Yes_1 = "tu_chengjiu_3";
        static constexpr const char* SubGoalState_Yes_2 = "tu_chengjiu_2";
        static constexpr const char* SubGoalState_Yes_3 = "tu_chengjiu_1";
        static constexpr const char* SubGoalBG = "an_shezhi";
        // Same sprite as SubGoalBG, so choosing between the two constants does not by itself
        // change the picture.
        static constexpr const char* SubGoalBG_Gray = "an_shezhi";
    };

    // Older resource paths; assets are addressed by the path templates.
    class Path {
    public:
        // A template whose {0} must be filled in before loading, unlike Player below, which is a
        // complete path.
        static constexpr const char* LvPoint = "Prefabs/LvPoint/{0}";
        static constexpr const char* Player = "Prefabs/Monster/Player";
    };

    class LayerName {
    public:
        static constexpr const char* Player = "Player";
        // Masks of the engine layers "Level" and "Board_Middle" (one bit each), set at start by
        // InitLayerMasks; 0 until then.
        static inline int32_t Level = 0;
        // Being inline, each mask is one variable shared by all the sources that include this
        // header. Test a layer with (mask & bit) != 0 instead of > 0, because a mask for layer 31
        // is negative as an int32_t.
        static inline int32_t Board_Middle = 0;
        // Names the object layer "Board_Middle" (the first unnamed project layer) when no layer
        // has that name yet, then builds both masks from the engine's layer names.
        static void InitLayerMasks();
        // The same from a given name-to-layer lookup (negative: no such layer, mask 0).
        static void InitLayerMasks(const std::function<int(std::string_view)>& layerOf);
    };

    class PlayerPrefsKey {
    public:
        // A prefix that ends in an underscore, ready for a suffix. Values already saved are found
        // by the full key, so changing this text would leave them behind under the old one.
        static constexpr const char* Level = "Level_";
        static constexpr const char* ChallengeLv = "ChallengeLv_";
    };

    // Seconds and speeds of the board.
    class TimerConfig {
    public:
        // Times and speeds act in opposite directions: raising a time slows the motion, while
        // raising a speed shortens it. At 25 against 16, a boss fill covers the same distance in
        // 16 / 25 = 0.64 of the time.
        static constexpr float PlayerEnterTime = 0.3f;
        static constexpr float BossMoveTime = 0.3f;
        static constexpr float BossFillSpeed = 25.0f;
        static constexpr float FillSpeed = 16.0f;
    };

    class ColorConfig {
    public:
        // Written in bytes and converted to the 0 to 1 range at compile time: 177 becomes 177 /
        // 255, about 0.694.
        static constexpr engine::Color Color1 = engine::Color32(177, 83, 66, 255).ToColor();
        static constexpr engine::Color Color2 = engine::Color32(141, 82, 160, 255).ToColor();
        static constexpr engine::Color Color3 = engine::Color32(174, 132, 40, 255).ToColor();
        static constexpr engine::Color Color4 = engine::Color32(25, 163, 129, 255).ToColor();
        static constexpr engine::Color ColorAll = engine::Color::White();
        static constexpr engine::Color AttackColor = engine::Color::Yellow();
    };

    class EffectName {
    public:
        static constexpr const char* AttackEnemy = "Eff_Stars";
        static constexpr const char* IceBroken = "Eff_Ice";
        static constexpr const char* Color1Attack = "Eff_BaZha2";
        static constexpr const char* PlantBossAttackRange = "Eff_Warring";
        static constexpr const char* GoblinAnger = "Eff_Anger";
        static constexpr const char* PlayerRevive = "Eff_HP_UP";
    };

    class MonsterName {
    public:
        static constexpr const char* Tentacle = "Tentacle";
    };

    // Weapons with their own in-level skill states.
    class EquipmentID {
    public:
        // Unsigned like EquipData::ID, so the two compare without a sign conversion.
        static constexpr uint32_t PeachSword = 101;
        static constexpr uint32_t TreasuredSword = 102;
        static constexpr uint32_t LuoYangShovel = 103;
    };

    class Sound {
    public:
        static constexpr const char* settlement_awardget = "awardget";
        static constexpr const char* settlement_target = "gametarget";
        static constexpr const char* settlement_win = "gamewin";
        static constexpr const char* settlement_lost = "gamelose";
        static constexpr const char* chestpavilion_chestopen = "boxopen";
        static constexpr const char* smithy_weaponcreate = "buildweapon";
        static constexpr const char* smithy_weaponrepair = "weaponrepair";
        static constexpr const char* inn_recoverblood = "recovery";
        static constexpr const char* inn_taskcomplete = "taskcomplete";
        static constexpr const char* btn_click = "btn_click";
        static constexpr const char* bgm_inlevel = "bgm_inlevel";
        static constexpr const char* bgm_outlevel = "bgm_outlevel";
        static constexpr const char* door_break = "door_break";
        static constexpr const char* door_into = "door_into";
        static constexpr const char* door_open = "door_open";
        static constexpr const char* goblin_angry = "goblin_angry";
        static constexpr const char* skill_ready = "skill_ready";
        static constexpr const char* skill_diamond = "skill_diamond";
        // Also the first entry of goblin_die1, which despite its similar name is an array of three
        // texts and not a single sound.
        static constexpr const char* goblin_die = "goblin_die";
        static constexpr const char* plyaer_die = "plyaer_die";
        static constexpr const char* plyaer_hurt = "plyaer_hurt";
        static constexpr const char* sword_back = "sword_back";
        static constexpr const char* mineral_boom = "mineral_boom";
        static constexpr const char* boss_thorn = "boss_thorn";
        static constexpr const char* sweep = "sweep";
        // Belongs to PlayerBigAttackAnimName and stays out of the normal sounds. Those are matched
        // to the normal animations by index, "attack3" with "kick" at index 2, so an insertion in
        // one array needs the same insertion in the other.
        static constexpr const char* PlayerBigAttackSoundName = "attack_combo";
        static constexpr const char* PlayerAttackDoorSoundName = "opendoor2";
        static constexpr const char* goblin_attack_1 = "goblin_attack_1";
        static constexpr const char* goblin_attack_2 = "goblin_attack_3";
        static constexpr const char* goblin_attack_3 = "goblin_attack_2";
        static constexpr const char* goblin_attack_4 = "goblin_attack_4";
        static constexpr const char* hand_attack = "hand_attack";
        static constexpr const char* kill_chest = "kill_chest";
        static constexpr const char* chest_down = "chest_down";
        static constexpr const char* skill_wood = "skill_wood";
        static constexpr const char* PlayerRevive = "revival";
        // A goblin's death sound is one of these.
        static constexpr std::array<const char*, 3> goblin_die1{"goblin_die", "goblin_die1", "goblin_die2"};
        // The hero's normal attack sounds, in the order of AnimName::PlayerNorAttackAnimName.
        static constexpr std::array<const char*, 3> PlayerNorAttackSoundName{"player_attack_1", "player_attack_2", "kick"};
    };
};
