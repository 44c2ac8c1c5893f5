// Placeholder art and sound for the content build. Writes PNG sprites, packed sprite atlases
// (a PNG plus a ".spriteatlas" sheet) and WAV sounds below the given folder, laid out like
// content/ABResource. Real art can replace any file later under the same path.
//
// Adding a sprite, a sound or a music loop is one line in kSprites, kSounds or kMusic below.
//
// Usage: pb_artgen <out-dir>   (out-dir is the generated "ABResource" folder)
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "Icons.h"
#include "ImageWriter.h"
#include "engine/assets/WavEncoder.h"

namespace {

using artgen::Art;
using artgen::Image;

enum class Shape { Rect, RoundRect, Circle, Diamond, Frame, Heart, Arrow };

struct SpriteSpec {
    const char* path;   // below ABResource, e.g. "Texture/Sprite/UI/btn_blue.png"
    int w, h;           // pixels
    Shape shape;
    uint32_t fill;      // 0xRRGGBBAA
    uint32_t outline;   // 0 for none
    const char* atlas;  // atlas it is packed into ("" for none)
};

// clang-format off
const SpriteSpec kSprites[] = {
    {"Texture/Sprite/UI/btn_blue.png",      160, 64, Shape::RoundRect, 0x3A7BD5FF, 0xFFFFFFFF, "UIAtlas"},
    {"Texture/Sprite/UI/btn_green.png",     160, 64, Shape::RoundRect, 0x3FAE5AFF, 0xFFFFFFFF, "UIAtlas"},
    {"Texture/Sprite/UI/btn_grey.png",      160, 64, Shape::RoundRect, 0x8A8A8AFF, 0xFFFFFFFF, "UIAtlas"},
    {"Texture/Sprite/UI/panel_bg.png",       96, 96, Shape::Frame,     0x2B2340E6, 0xD9B45AFF, "UIAtlas"},
    {"Texture/Sprite/UI/icon_close.png",     48, 48, Shape::Circle,    0xC0392BFF, 0xFFFFFFFF, "UIAtlas"},
    {"Texture/Sprite/UI/guide_finger.png",   64, 96, Shape::Arrow,     0xFFD54FFF, 0x5D4037FF, "UIAtlas"},
    {"Texture/Sprite/UI/red_point.png",      24, 24, Shape::Circle,    0xE53935FF, 0,          "UIAtlas"},
    {"Texture/Sprite/UI/white.png",           8,  8, Shape::Rect,      0xFFFFFFFF, 0,          "UIAtlas"},
    // The hint and pop-up screens: toast row, speech bubble, the settings switches' icons (white,
    // tinted grey when off).
    {"Texture/Sprite/UI/hint_bg.png",        96, 48, Shape::RoundRect, 0x1B1B26E0, 0xD9B45AFF, "UIAtlas"},
    {"Texture/Sprite/UI/dialogue_bubble.png",160, 96, Shape::RoundRect, 0xFFF8E1FF, 0x8D6E63FF, "UIAtlas"},
    {"Texture/Sprite/UI/icon_music.png",     64, 64, Shape::Diamond,   0xFFFFFFFF, 0,          "UIAtlas"},
    {"Texture/Sprite/UI/icon_sound.png",     64, 64, Shape::Circle,    0xFFFFFFFF, 0,          "UIAtlas"},
    {"Texture/Sprite/UI/icon_vibrate.png",   64, 64, Shape::RoundRect, 0xFFFFFFFF, 0,          "UIAtlas"},
    // The in-level display: hearts full and empty, the weapon slot and its aimed look, the fight
    // button (normal, pressed, lit), the settings gear, the head icon, the level banner and the
    // fight tip's bubble.
    {"Texture/Sprite/UI/tu_xin_1.png",        72, 64, Shape::Heart,     0xE53935FF, 0x7F1D1DFF, "UIAtlas"},
    {"Texture/Sprite/UI/tu_xin_2.png",        72, 64, Shape::Heart,     0x4A4A4AFF, 0x9E9E9EFF, "UIAtlas"},
    {"Texture/Sprite/UI/t_jinengkuang.png",  160,160, Shape::RoundRect, 0x3E2C23E0, 0xC8A165FF, "UIAtlas"},
    {"Texture/Sprite/UI/t_jinengkuang_b.png",160,160, Shape::RoundRect, 0x6D4C1FE0, 0xFFEB3BFF, "UIAtlas"},
    {"Texture/Sprite/UI/an_gongji.png",      240,120, Shape::RoundRect, 0xC62828FF, 0xFFCDD2FF, "UIAtlas"},
    {"Texture/Sprite/UI/an_gongji_an.png",   240,120, Shape::RoundRect, 0x8E1C1CFF, 0xFFCDD2FF, "UIAtlas"},
    {"Texture/Sprite/UI/an_gongji_liang.png",240,120, Shape::RoundRect, 0xFF7043FF, 0xFFF59DFF, "UIAtlas"},
    {"Texture/Sprite/UI/an_shezhi_chilun.png",96, 96, Shape::Circle,    0x78909CFF, 0xECEFF1FF, "UIAtlas"},
    {"Texture/Sprite/UI/tu_touxiang.png",    128,128, Shape::Circle,    0xFFCC80FF, 0x6D4C41FF, "UIAtlas"},
    {"Texture/Sprite/UI/tu_guanka_di.png",   192, 96, Shape::Frame,     0x3E2723F0, 0xFFD54FFF, "UIAtlas"},
    {"Texture/Sprite/UI/tu_qipao.png",       160, 72, Shape::RoundRect, 0xFFF8E1FF, 0x8D6E63FF, "UIAtlas"},
    {"Texture/Sprite/UI/tu_mubiao_di.png",   192, 96, Shape::RoundRect, 0x00000080, 0, "UIAtlas"},
    // The smithy and the bag: cell and slot frames (selected, other) at the cells' sizes, the lock,
    // the empty slot's plus, and the forge glow (white, tinted in the templates).
    {"Texture/Sprite/UI/t_wuqi_xuanzhong.png",      320, 280, Shape::Frame,     0x6D4C41FF, 0xFFD54FFF, "UIAtlas"},
    {"Texture/Sprite/UI/t_wuqi_weixuan.png",        320, 280, Shape::Frame,     0x4E342EFF, 0x8D6E63FF, "UIAtlas"},
    {"Texture/Sprite/UI/t_zhuangbei_xuanzhong.png", 200, 200, Shape::Frame,     0x5D4037FF, 0xFFD54FFF, "UIAtlas"},
    {"Texture/Sprite/UI/t_zhuangbei_weixuan.png",   200, 200, Shape::Frame,     0x3E2723FF, 0x8D6E63FF, "UIAtlas"},
    {"Texture/Sprite/UI/t_suo.png",                  80,  80, Shape::RoundRect, 0x607D8BFF, 0xECEFF1FF, "UIAtlas"},
    {"Texture/Sprite/UI/t_jiahao.png",               80,  80, Shape::Diamond,   0x8D6E63FF, 0xFFFFFFFF, "UIAtlas"},
    {"Texture/Sprite/UI/t_guang.png",               128, 128, Shape::Circle,    0xFFFFFFFF, 0,          "UIAtlas"},
    // The chest pavilion and the inn: cell marks (chosen or not), task row backgrounds (in
    // progress, claimed), the heal and claim glow, the rows' leaf decorations.
    {"Texture/Sprite/UI/chest_choose_true.png", 96, 96, Shape::Frame,   0x4A3A1AE6, 0xFFD54FFF, "UIAtlas"},
    {"Texture/Sprite/UI/chest_choose_false.png",96, 96, Shape::Frame,   0x2B2340E6, 0x6D5F8AFF, "UIAtlas"},
    {"Texture/Sprite/UI/t_dikuang_a.png",       96, 96, Shape::RoundRect, 0x4E3B2AF0, 0xD9B45AFF, "UIAtlas"},
    {"Texture/Sprite/UI/t_dikuang_b.png",       96, 96, Shape::RoundRect, 0x3A3A40F0, 0x8A8A8AFF, "UIAtlas"},
    {"Texture/Sprite/UI/eff_star.png",          96, 96, Shape::Diamond,   0xFFFFFFFF, 0,          "UIAtlas"},
    {"Texture/Sprite/UI/deco_leaf.png",         32, 32, Shape::Circle,    0x7CB342FF, 0x33691EFF, "UIAtlas"},
    {"Texture/Sprite/Icon/icon_gold.png",    64, 64, Shape::Circle,    0xF1C40FFF, 0x9A7D0AFF, ""},
    {"Texture/Sprite/Icon/icon_gem.png",     64, 64, Shape::Diamond,   0x9B59B6FF, 0xFFFFFFFF, ""},
    {"Texture/Sprite/Dev/dev_tile_red.png",  96, 96, Shape::Rect,      0xD64541FF, 0x7A1F1CFF, "DevAtlas"},
    {"Texture/Sprite/Dev/dev_tile_green.png",96, 96, Shape::RoundRect, 0x2ECC71FF, 0x176638FF, "DevAtlas"},
    {"Texture/Sprite/Dev/dev_tile_blue.png", 96, 96, Shape::Circle,    0x3498DBFF, 0x1B4F72FF, "DevAtlas"},
    {"Texture/Sprite/Dev/dev_frame_0.png",   80, 80, Shape::Circle,    0xF39C12FF, 0xFFFFFFFF, "DevAtlas"},
    {"Texture/Sprite/Dev/dev_frame_1.png",   80, 80, Shape::Diamond,   0xE67E22FF, 0xFFFFFFFF, "DevAtlas"},
    {"Texture/Sprite/Dev/dev_frame_2.png",   80, 80, Shape::RoundRect, 0xD35400FF, 0xFFFFFFFF, "DevAtlas"},
    {"Texture/Sprite/Dev/dev_frame_3.png",   80, 80, Shape::Rect,      0xE74C3CFF, 0xFFFFFFFF, "DevAtlas"},
    {"Texture/Raw/dev_pattern.png",         128, 64, Shape::Diamond,   0x1ABC9CFF, 0xFFFFFFFF, ""},
    // The board's pieces (object templates written by tools/levelgen/make_templates.py).
    {"Texture/Sprite/Board/goblin_1.png",          96,  96, Shape::Circle,   0xE53935FF, 0x7F1D1DFF, "BoardAtlas"},
    {"Texture/Sprite/Board/goblin_2.png",          96,  96, Shape::Circle,   0x8E44ADFF, 0x4A235AFF, "BoardAtlas"},
    {"Texture/Sprite/Board/goblin_3.png",          96,  96, Shape::Circle,   0xF4D03FFF, 0x7D6608FF, "BoardAtlas"},
    {"Texture/Sprite/Board/goblin_4.png",          96,  96, Shape::Circle,   0x2ECC71FF, 0x145A32FF, "BoardAtlas"},
    {"Texture/Sprite/Board/goblin_eyes.png",       48,  20, Shape::RoundRect, 0xFFFFFFFF, 0x000000FF, "BoardAtlas"},
    {"Texture/Sprite/Board/goblin_brow.png",       56,  14, Shape::Rect,     0x212121FF, 0,         "BoardAtlas"},
    {"Texture/Sprite/Board/hero_body.png",         80, 110, Shape::RoundRect, 0x3A7BD5FF, 0x1B3A66FF, "BoardAtlas"},
    {"Texture/Sprite/Board/sword_normal.png",      20,  90, Shape::Rect,     0xBDBDBDFF, 0x424242FF, "BoardAtlas"},
    {"Texture/Sprite/Board/sword_taomujian.png",   20,  90, Shape::Rect,     0xA0522DFF, 0x4E2712FF, "BoardAtlas"},
    {"Texture/Sprite/Board/sword_baojian.png",     20,  90, Shape::Rect,     0xECEFF1FF, 0x607D8BFF, "BoardAtlas"},
    {"Texture/Sprite/Board/sword_qingtongjian.png",  20,  90, Shape::Rect,     0xCD7F32FF, 0x5D3A1AFF, "BoardAtlas"},
    {"Texture/Sprite/Board/sword_xuanbingjian.png",  20,  90, Shape::Rect,     0x81D4FAFF, 0x01579BFF, "BoardAtlas"},
    // The board elites (tools/levelgen/make_elite_templates.py): one shape and colour each, and the spit.
    {"Texture/Sprite/Board/elite_warrior.png",    104, 104, Shape::Rect,     0x689F38FF, 0x33501BFF, "BoardAtlas"},
    {"Texture/Sprite/Board/elite_berserker.png",  112, 112, Shape::Diamond,  0xC0603AFF, 0x5E2A14FF, "BoardAtlas"},
    {"Texture/Sprite/Board/elite_snake.png",      112,  80, Shape::RoundRect, 0x43A047FF, 0xFDD835FF, "BoardAtlas"},
    {"Texture/Sprite/Board/elite_yeti.png",       116, 116, Shape::Heart,    0x5C7A99FF, 0xECEFF1FF, "BoardAtlas"},
    {"Texture/Sprite/Board/spit_bullet.png",       48,  28, Shape::RoundRect, 0x9CCC65FF, 0x33691EFF, "BoardAtlas"},
    {"Texture/Sprite/Board/spit_hit.png",          72,  72, Shape::Diamond,  0xC5E1A5CC, 0x558B2FFF, "BoardAtlas"},
    {"Texture/Sprite/Board/block_stone.png",       96,  96, Shape::Rect,     0xFFFFFFFF, 0x424242FF, "BoardAtlas"},
    {"Texture/Sprite/Board/block_wood.png",        96,  96, Shape::RoundRect, 0xFFFFFFFF, 0x3E2723FF, "BoardAtlas"},
    {"Texture/Sprite/Board/block_ice.png",         96,  96, Shape::Diamond,  0xFFFFFFFF, 0x01579BFF, "BoardAtlas"},
    {"Texture/Sprite/Board/block_stud.png",        24,  24, Shape::Circle,   0xFFFFFFCC, 0,         "BoardAtlas"},
    {"Texture/Sprite/Board/chest.png",             90,  80, Shape::Frame,    0xFFFFFFFF, 0x3E2723FF, "BoardAtlas"},
    {"Texture/Sprite/Board/source.png",            64,  64, Shape::Diamond,  0xFFFFFFFF, 0x263238FF, "BoardAtlas"},
    {"Texture/Sprite/Board/door_closed.png",      100, 120, Shape::RoundRect, 0xFFFFFFFF, 0x3E2723FF, "BoardAtlas"},
    {"Texture/Sprite/Board/door_open.png",        100, 120, Shape::Frame,    0x1A1A1AFF, 0xFFD54FFF, "BoardAtlas"},
    {"Texture/Sprite/Board/bg_forest.png",         64,  64, Shape::Rect,     0x1E5631FF, 0,         "BoardAtlas"},
    {"Texture/Sprite/Board/bg_canyon.png",         64,  64, Shape::Rect,     0x8B5A2BFF, 0,         "BoardAtlas"},
    {"Texture/Sprite/Board/bg_snow.png",           64,  64, Shape::Rect,     0xB0C4CEFF, 0,         "BoardAtlas"},
    {"Texture/Sprite/Board/fx_debris.png",         48,  48, Shape::Diamond,  0xFFFFFFFF, 0,         "BoardAtlas"},
    {"Texture/Sprite/Board/fx_ring.png",           96,  96, Shape::Frame,    0x00000000, 0xFFFFFFFF, "BoardAtlas"},
    {"Texture/Sprite/Board/fx_star.png",           64,  64, Shape::Diamond,  0xFFFFFFFF, 0xFFFFFF80, "BoardAtlas"},
    {"Texture/Sprite/Board/mark_up.png",           96,  96, Shape::Diamond,  0x66BB6A99, 0x1B5E20FF, "BoardAtlas"},
    {"Texture/Sprite/Board/mark_down.png",         96,  96, Shape::Diamond,  0xEF535099, 0xB71C1CFF, "BoardAtlas"},
    // The drawn path: the crawling arrows (white, tinted by the path's colours), the end marker
    // and its door look, the icon over a slot that lowers the attack.
    {"Texture/Sprite/Board/line_arrow.png",        40,  32, Shape::Arrow,    0xFFFFFFFF, 0,         "BoardAtlas"},
    {"Texture/Sprite/Board/select_rect.png",      110, 110, Shape::Frame,    0x00000000, 0xFFFFFFFF, "BoardAtlas"},
    {"Texture/Sprite/Board/select_badge.png",      56,  56, Shape::Circle,   0x212121E6, 0xFFFFFFFF, "BoardAtlas"},
    {"Texture/Sprite/Board/tip_atkdown.png",       48,  48, Shape::Diamond,  0xEF5350FF, 0xFFFFFFFF, "BoardAtlas"},
    // The exit door's glow (centre and floor).
    {"Texture/Sprite/Board/door_glow.png",         96,  96, Shape::Circle,   0xFFE082A0, 0,         "BoardAtlas"},
    // The door bosses: the stone statue (gold rounded square, its hands, the stone cover and the
    // eye glow), the snowman (white circles), the ice cone and the warning frame.
    {"Texture/Sprite/Board/buddha_body.png",      110, 110, Shape::RoundRect, 0xD4A017FF, 0x6D4C00FF, "BoardAtlas"},
    {"Texture/Sprite/Board/buddha_hand.png",       70,  70, Shape::RoundRect, 0xE6B422FF, 0x6D4C00FF, "BoardAtlas"},
    {"Texture/Sprite/Board/buddha_statue.png",    110, 110, Shape::RoundRect, 0x9E9E9EFF, 0x424242FF, "BoardAtlas"},
    {"Texture/Sprite/Board/buddha_eye.png",        60,  24, Shape::RoundRect, 0xFF3D00FF, 0,          "BoardAtlas"},
    {"Texture/Sprite/Board/snowman_body.png",     110, 110, Shape::Circle,    0xFAFAFAFF, 0x4FC3F7FF, "BoardAtlas"},
    {"Texture/Sprite/Board/snowman_head.png",      70,  70, Shape::Circle,    0xFFFFFFFF, 0x4FC3F7FF, "BoardAtlas"},
    {"Texture/Sprite/Board/ice_cone.png",          48,  96, Shape::Diamond,   0xB3E5FCFF, 0x0277BDFF, "BoardAtlas"},
    {"Texture/Sprite/Board/fx_warning.png",        96,  96, Shape::Frame,     0xFF174433, 0xFF1744FF, "BoardAtlas"},
    // The vines and their owners: the plant boss, the vine elite, segments and their stems, spike weeds.
    {"Texture/Sprite/Board/plant_boss.png",       120, 120, Shape::Circle,   0x8E24AAFF, 0x2E7D32FF, "BoardAtlas"},
    {"Texture/Sprite/Board/vine_elite.png",        96,  96, Shape::Diamond,  0x43A047FF, 0x1B5E20FF, "BoardAtlas"},
    {"Texture/Sprite/Board/vine_segment.png",      70,  70, Shape::Circle,   0x2E7D32FF, 0x0B3D0BFF, "BoardAtlas"},
    {"Texture/Sprite/Board/vine_stem.png",         26,  80, Shape::Rect,     0x388E3CFF, 0x1B5E20FF, "BoardAtlas"},
    {"Texture/Sprite/Board/spike_weed.png",        60,  90, Shape::Diamond,  0xC0CA33FF, 0x33691EFF, "BoardAtlas"},
    // The main menu and the level map: level points, the head marker, the cloud, the map's ground.
    {"Texture/Sprite/UI/map_point.png",      96, 96, Shape::Circle,    0xFFB300FF, 0x6D4C41FF, "UIAtlas"},
    {"Texture/Sprite/UI/map_point_bg.png",   96, 80, Shape::RoundRect, 0x00000066, 0,          "UIAtlas"},
    {"Texture/Sprite/UI/map_head.png",       64, 64, Shape::Diamond,   0xE53935FF, 0xFFFFFFFF, "UIAtlas"},
    {"Texture/Sprite/UI/map_cloud.png",      96, 96, Shape::Circle,    0xF5F5F5FF, 0,          "UIAtlas"},
    {"Texture/Sprite/UI/map_ground.png",     32, 32, Shape::RoundRect, 0xFFFFFFFF, 0,          "UIAtlas"},
    {"Texture/Sprite/UI/menu_bg.png",        32, 32, Shape::Rect,      0x35506BFF, 0,          "UIAtlas"},
};
// clang-format on

// The icons the tables and constants name, drawn as pictures. Each is written to the sprite path
// of its name ("Texture/Sprite/<name>.png", loaded by name) and packed into "UIAtlas" (the atlas
// the screens show icons from).
struct IconLine {
    const char* name;
    int w, h;
    artgen::IconSpec spec;
};

// clang-format off
const IconLine kIcons[] = {
    // Materials (SourceData Icon and FlyIcon).
    {"tu_zuanshi",  112, 112, {Art::Gem,        0x4FC3F7FF, 0,          0}},
    {"tu_shitou",   112, 112, {Art::Rock,       0x9E9E9EFF, 0,          0}},
    {"tu_mutou",    112, 112, {Art::Log,        0x8D5A2BFF, 0xE0B07AFF, 0}},
    {"tu_shourou",  112, 112, {Art::Meat,       0xB5472EFF, 0xF5F0E1FF, 0}},
    {"tu_bingkuai", 112, 112, {Art::IceCrystal, 0x81D4FAFF, 0,          0}},
    {"tu_zhongzi",  112, 112, {Art::Seed,       0xB07A45FF, 0x66BB6AFF, 0}},
    {"tu_shewei",   112, 112, {Art::SnakeTail,  0x7CB342FF, 0xFDD835FF, 0}},
    {"tu_binghe",   112, 112, {Art::IceCore,    0x29B6F6FF, 0,          0}},
    // Board blocks (BlockData Icon): studs show the hit points.
    {"icon_block_stone_1", 96, 96, {Art::BlockStone, 0x9E9E9EFF, 0xECEFF1FF, 1}},
    {"icon_block_stone_2", 96, 96, {Art::BlockStone, 0x7D7D7DFF, 0xECEFF1FF, 2}},
    {"icon_block_stone_3", 96, 96, {Art::BlockStone, 0x5E5E5EFF, 0xECEFF1FF, 3}},
    {"icon_block_wood_1",  96, 96, {Art::BlockWood,  0xB07A45FF, 0xFFE0B2FF, 1}},
    {"icon_block_wood_2",  96, 96, {Art::BlockWood,  0x8D5A2BFF, 0xFFE0B2FF, 2}},
    {"icon_block_wood_3",  96, 96, {Art::BlockWood,  0x6D4C41FF, 0xFFE0B2FF, 3}},
    {"icon_block_ice_1",   96, 96, {Art::BlockIce,   0xB3E5FCFF, 0x0277BDFF, 1}},
    {"icon_block_ice_2",   96, 96, {Art::BlockIce,   0x81D4FAFF, 0x0277BDFF, 2}},
    {"icon_block_ice_3",   96, 96, {Art::BlockIce,   0x4FC3F7FF, 0x01579BFF, 3}},
    // Units (MonsterData Icon; "icon_goblin" is also the goblin task icon).
    {"icon_goblin",          112, 112, {Art::Goblin,       0x7CB342FF, 0,          0}},
    {"icon_elite_warrior",   112, 112, {Art::GoblinHelmet, 0x689F38FF, 0x90A4AEFF, 0}},
    {"icon_elite_berserker", 112, 112, {Art::GoblinHorns,  0xC0603AFF, 0xEEE8D5FF, 0}},
    {"icon_elite_snake",     112, 112, {Art::Snake,        0x43A047FF, 0xFDD835FF, 0}},
    {"icon_elite_yeti",      112, 112, {Art::Yeti,         0xECEFF1FF, 0x90A4AEFF, 0}},
    {"icon_elite_vine",      112, 112, {Art::Vine,         0x558B2FFF, 0x9CCC65FF, 0}},
    {"icon_boss_buddha",     112, 112, {Art::Buddha,       0xBCAAA4FF, 0xE53935FF, 0}},
    {"icon_boss_plant",      112, 112, {Art::PlantBoss,    0xD81B60FF, 0x388E3CFF, 0}},
    {"icon_boss_snowman",    112, 112, {Art::Snowman,      0xF5F9FCFF, 0xD32F2FFF, 0}},
    // Chests (ChestData Icon): wood, iron, gold.
    {"tu_baoxiang_1", 112, 112, {Art::Chest, 0x9C6B3CFF, 0x616161FF, 0}},
    {"tu_baoxiang_2", 112, 112, {Art::Chest, 0x78909CFF, 0x37474FFF, 0}},
    {"tu_baoxiang_3", 112, 112, {Art::Chest, 0xFFB300FF, 0xC62828FF, 0}},
    // Weapons (EquipData Icon): peach-wood sword, treasured sword, shovel, bronze and ice swords,
    // wooden and cold-iron shields, hunting and vine bows.
    {"icon_weapon_101", 112, 112, {Art::Sword,  0xE8A87CFF, 0x8D5A2BFF, 0}},
    {"icon_weapon_102", 112, 112, {Art::Sword,  0xCFD8DCFF, 0xFFC107FF, 0}},
    {"icon_weapon_103", 112, 112, {Art::Shovel, 0x90A4AEFF, 0,          0}},
    {"icon_weapon_104", 112, 112, {Art::Sword,  0xC58B3CFF, 0x6D4C41FF, 0}},
    {"icon_weapon_105", 112, 112, {Art::Sword,  0x80DEEAFF, 0x0288D1FF, 0}},
    {"icon_weapon_201", 112, 112, {Art::Shield, 0xA1703FFF, 0x757575FF, 1}},
    {"icon_weapon_202", 112, 112, {Art::Shield, 0x78909CFF, 0x4FC3F7FF, 0}},
    {"icon_weapon_301", 112, 112, {Art::Bow,    0x8D5A2BFF, 0xE53935FF, 0}},
    {"icon_weapon_302", 112, 112, {Art::Bow,    0x558B2FFF, 0xFDD835FF, 0}},
    // Chapter buttons (ChapterData Icon): forest, stone canyon, snowfield.
    {"an_zhangjie_1", 240, 120, {Art::ChapterForest, 0x66BB6AFF, 0x2E7D32FF, 0}},
    {"an_zhangjie_2", 240, 120, {Art::ChapterCanyon, 0xFFB74DFF, 0xA1663AFF, 0}},
    {"an_zhangjie_3", 240, 120, {Art::ChapterSnow,   0x81D4FAFF, 0xECEFF1FF, 0}},
    // Goal stars of the result screen: main goal (door), chest, elite; lit and dark ("_0").
    {"tu_chengjiu_3",   96, 96, {Art::StarDoor,  0xFFCA28FF, 0x8D5A2BFF, 0}},
    {"tu_chengjiu_2",   96, 96, {Art::StarChest, 0xFFCA28FF, 0xC62828FF, 0}},
    {"tu_chengjiu_1",   96, 96, {Art::StarElite, 0xFFCA28FF, 0x546E7AFF, 0}},
    {"tu_chengjiu_3_0", 96, 96, {Art::StarDoor,  0x757575FF, 0x424242FF, 0}},
    {"tu_chengjiu_2_0", 96, 96, {Art::StarChest, 0x757575FF, 0x424242FF, 0}},
    {"tu_chengjiu_1_0", 96, 96, {Art::StarElite, 0x757575FF, 0x424242FF, 0}},
    // The round button of the settings switches and the sub-goal backgrounds.
    {"an_shezhi", 112, 112, {Art::RoundButton, 0x5C6BC0FF, 0xC5CAE9FF, 0}},
};
// clang-format on

enum class Wave { Sine, Square, Noise };

struct SoundSpec {
    const char* path;  // below ABResource, e.g. "Sound/btn_click.wav"
    Wave wave;
    float freqStart, freqEnd;  // Hz, glided linearly over each pulse
    float seconds;
    float volume;    // 0..1
    int pulses = 1;  // the glide repeated this many times in the length (blips, stutters)
};

// One short sound per name the game plays; each differs in wave, pitch, glide or rhythm.
// clang-format off
const SoundSpec kSounds[] = {
    {"Sound/btn_click.wav",       Wave::Square, 1200.0f,  700.0f, 0.06f, 0.35f},
    // The developer samples' looping piece.
    {"Sound/common.wav",          Wave::Sine,    220.0f,  330.0f, 1.00f, 0.20f, 2},
    // Each target added to the drawn path: a rising series.
    {"Sound/select_1.wav",        Wave::Sine,    523.0f,  587.0f, 0.12f, 0.35f},
    {"Sound/select_2.wav",        Wave::Sine,    587.0f,  659.0f, 0.12f, 0.35f},
    {"Sound/select_3.wav",        Wave::Sine,    659.0f,  740.0f, 0.12f, 0.35f},
    {"Sound/select_4.wav",        Wave::Sine,    740.0f,  831.0f, 0.12f, 0.35f},
    {"Sound/select_5.wav",        Wave::Sine,    831.0f,  932.0f, 0.12f, 0.35f},
    {"Sound/awardget.wav",        Wave::Sine,    660.0f, 1320.0f, 0.45f, 0.40f, 3},
    {"Sound/gametarget.wav",      Wave::Sine,    880.0f,  990.0f, 0.30f, 0.40f, 2},
    {"Sound/gamewin.wav",         Wave::Square,  523.0f, 1046.0f, 0.90f, 0.30f, 4},
    {"Sound/gamelose.wav",        Wave::Square,  440.0f,  110.0f, 0.90f, 0.30f, 3},
    {"Sound/boxopen.wav",         Wave::Sine,    300.0f,  900.0f, 0.40f, 0.40f},
    {"Sound/buildweapon.wav",     Wave::Noise,   0.0f,      0.0f, 0.50f, 0.30f, 3},
    {"Sound/weaponrepair.wav",    Wave::Square,  700.0f,  800.0f, 0.40f, 0.25f, 4},
    {"Sound/recovery.wav",        Wave::Sine,    400.0f,  800.0f, 0.60f, 0.40f},
    {"Sound/taskcomplete.wav",    Wave::Sine,    784.0f, 1568.0f, 0.40f, 0.40f, 2},
    {"Sound/door_break.wav",      Wave::Noise,   0.0f,      0.0f, 0.60f, 0.45f},
    {"Sound/door_into.wav",       Wave::Sine,    200.0f,  600.0f, 0.50f, 0.40f},
    {"Sound/door_open.wav",       Wave::Square,  150.0f,  300.0f, 0.50f, 0.30f},
    {"Sound/goblin_angry.wav",    Wave::Square,  220.0f,  330.0f, 0.30f, 0.30f, 3},
    {"Sound/skill_ready.wav",     Wave::Sine,   1000.0f, 2000.0f, 0.25f, 0.35f},
    {"Sound/skill_diamond.wav",   Wave::Sine,   1500.0f, 2500.0f, 0.20f, 0.35f, 2},
    {"Sound/goblin_die.wav",      Wave::Square,  500.0f,  150.0f, 0.25f, 0.30f},
    {"Sound/goblin_die1.wav",     Wave::Square,  600.0f,  200.0f, 0.20f, 0.30f, 2},
    {"Sound/goblin_die2.wav",     Wave::Sine,    700.0f,  100.0f, 0.30f, 0.40f},
    {"Sound/plyaer_die.wav",      Wave::Sine,    300.0f,   60.0f, 1.00f, 0.45f},
    {"Sound/plyaer_hurt.wav",     Wave::Square,  350.0f,  250.0f, 0.20f, 0.35f},
    {"Sound/sword_back.wav",      Wave::Noise,   0.0f,      0.0f, 0.15f, 0.25f},
    {"Sound/mineral_boom.wav",    Wave::Noise,   0.0f,      0.0f, 0.45f, 0.50f, 2},
    {"Sound/boss_thorn.wav",      Wave::Square,   90.0f,  180.0f, 0.50f, 0.35f},
    {"Sound/sweep.wav",           Wave::Noise,   0.0f,      0.0f, 0.30f, 0.30f, 3},
    {"Sound/attack_combo.wav",    Wave::Square,  400.0f,  900.0f, 0.40f, 0.30f, 3},
    {"Sound/opendoor2.wav",       Wave::Sine,    250.0f,  500.0f, 0.45f, 0.40f, 2},
    {"Sound/goblin_attack_1.wav", Wave::Square,  300.0f,  200.0f, 0.15f, 0.30f},
    {"Sound/goblin_attack_2.wav", Wave::Square,  320.0f,  240.0f, 0.18f, 0.30f, 2},
    {"Sound/goblin_attack_3.wav", Wave::Sine,    340.0f,  180.0f, 0.20f, 0.40f},
    {"Sound/goblin_attack_4.wav", Wave::Sine,    360.0f,  260.0f, 0.22f, 0.40f, 2},
    {"Sound/hand_attack.wav",     Wave::Noise,   0.0f,      0.0f, 0.10f, 0.35f},
    {"Sound/kill_chest.wav",      Wave::Square,  800.0f,  400.0f, 0.30f, 0.30f, 2},
    {"Sound/chest_down.wav",      Wave::Sine,    180.0f,   90.0f, 0.25f, 0.45f},
    {"Sound/skill_wood.wav",      Wave::Square,  250.0f,  500.0f, 0.35f, 0.30f, 4},
    {"Sound/revival.wav",         Wave::Sine,    330.0f, 1320.0f, 0.80f, 0.40f},
    {"Sound/player_attack_1.wav", Wave::Noise,   0.0f,      0.0f, 0.12f, 0.30f},
    {"Sound/player_attack_2.wav", Wave::Noise,   0.0f,      0.0f, 0.16f, 0.30f, 2},
    {"Sound/kick.wav",            Wave::Sine,    150.0f,   50.0f, 0.15f, 0.50f},
    // Materials: taking off, flying to the counters, landing, being hit; blocks breaking.
    {"Sound/source_takeoff.wav",Wave::Sine,    400.0f,  900.0f, 0.15f, 0.35f},
    {"Sound/source_fly.wav",   Wave::Sine,    600.0f, 1400.0f, 0.25f, 0.30f},
    {"Sound/source_collect.wav",Wave::Sine,    880.0f, 1760.0f, 0.20f, 0.35f, 2},
    {"Sound/diamond_collect.wav",Wave::Sine,   1320.0f, 2640.0f, 0.25f, 0.35f, 3},
    {"Sound/diamond_land.wav", Wave::Sine,   1800.0f, 1200.0f, 0.15f, 0.35f, 2},
    {"Sound/stone_land.wav",   Wave::Sine,    200.0f,   80.0f, 0.15f, 0.45f},
    {"Sound/wood_land.wav",    Wave::Square,  300.0f,  150.0f, 0.12f, 0.25f},
    {"Sound/meat_land.wav",    Wave::Sine,    160.0f,   90.0f, 0.14f, 0.45f},
    {"Sound/ice_land.wav",     Wave::Sine,   2200.0f, 1600.0f, 0.12f, 0.30f, 2},
    {"Sound/seed_land.wav",    Wave::Sine,    900.0f,  600.0f, 0.08f, 0.35f},
    {"Sound/diamond_behit.wav",Wave::Sine,   2000.0f, 2600.0f, 0.10f, 0.35f},
    {"Sound/stone_behit.wav",  Wave::Noise,     0.0f,    0.0f, 0.10f, 0.40f},
    {"Sound/wood_behit.wav",   Wave::Square,  260.0f,  200.0f, 0.10f, 0.30f, 2},
    {"Sound/meat_behit.wav",   Wave::Noise,     0.0f,    0.0f, 0.08f, 0.30f},
    {"Sound/ice_behit.wav",    Wave::Sine,   2400.0f, 1900.0f, 0.10f, 0.30f, 2},
    {"Sound/seed_behit.wav",   Wave::Square,  700.0f,  500.0f, 0.06f, 0.25f},
    {"Sound/wood_break.wav",   Wave::Noise,     0.0f,    0.0f, 0.35f, 0.40f, 3},
    {"Sound/ice_break.wav",    Wave::Sine,   2500.0f,  900.0f, 0.30f, 0.35f, 3},
    // Elites and door bosses: angry, attack, hurt, die, and the bosses' entrance.
    {"Sound/elite_angry.wav",  Wave::Square,  180.0f,  260.0f, 0.35f, 0.30f, 3},
    {"Sound/elite_attack.wav", Wave::Noise,     0.0f,    0.0f, 0.18f, 0.35f},
    {"Sound/elite_hurt.wav",   Wave::Square,  400.0f,  300.0f, 0.15f, 0.30f},
    {"Sound/elite_die.wav",    Wave::Square,  400.0f,   90.0f, 0.50f, 0.30f},
    {"Sound/snake_angry.wav",  Wave::Noise,     0.0f,    0.0f, 0.30f, 0.25f},
    {"Sound/snake_spit.wav",   Wave::Sine,    700.0f,  300.0f, 0.15f, 0.40f},
    {"Sound/snake_hurt.wav",   Wave::Square,  600.0f,  450.0f, 0.12f, 0.30f},
    {"Sound/snake_die.wav",    Wave::Sine,    500.0f,   80.0f, 0.45f, 0.40f},
    {"Sound/yeti_angry.wav",   Wave::Square,  110.0f,  160.0f, 0.45f, 0.30f, 2},
    {"Sound/yeti_charge.wav",  Wave::Noise,     0.0f,    0.0f, 0.35f, 0.35f, 4},
    {"Sound/yeti_hurt.wav",    Wave::Square,  220.0f,  160.0f, 0.18f, 0.30f},
    {"Sound/yeti_die.wav",     Wave::Square,  200.0f,   50.0f, 0.70f, 0.30f},
    {"Sound/vine_angry.wav",   Wave::Sine,    260.0f,  380.0f, 0.30f, 0.35f, 3},
    {"Sound/vine_hurt.wav",    Wave::Sine,    500.0f,  350.0f, 0.15f, 0.35f},
    {"Sound/vine_die.wav",     Wave::Sine,    400.0f,   70.0f, 0.50f, 0.40f},
    {"Sound/buddha_angry.wav", Wave::Square,   80.0f,  120.0f, 0.50f, 0.30f, 2},
    {"Sound/buddha_attack.wav",Wave::Sine,    120.0f,   60.0f, 0.35f, 0.50f},
    {"Sound/buddha_hurt.wav",  Wave::Square,  160.0f,  120.0f, 0.20f, 0.30f},
    {"Sound/buddha_die.wav",   Wave::Sine,    150.0f,   40.0f, 0.90f, 0.45f},
    {"Sound/buddha_enter.wav", Wave::Sine,    100.0f,  300.0f, 0.80f, 0.40f, 2},
    {"Sound/plant_angry.wav",  Wave::Square,  300.0f,  450.0f, 0.35f, 0.30f, 3},
    {"Sound/plant_hurt.wav",   Wave::Sine,    450.0f,  300.0f, 0.18f, 0.35f},
    {"Sound/plant_die.wav",    Wave::Square,  350.0f,   60.0f, 0.60f, 0.30f},
    {"Sound/plant_enter.wav",  Wave::Sine,    200.0f,  700.0f, 0.70f, 0.40f},
    {"Sound/snowman_angry.wav",Wave::Square,  150.0f,  240.0f, 0.40f, 0.30f, 2},
    {"Sound/snowman_attack.wav",Wave::Noise,     0.0f,    0.0f, 0.30f, 0.35f, 2},
    {"Sound/snowman_hurt.wav", Wave::Sine,    600.0f,  400.0f, 0.18f, 0.35f},
    {"Sound/snowman_die.wav",  Wave::Sine,    700.0f,  100.0f, 0.70f, 0.40f},
    {"Sound/snowman_enter.wav",Wave::Sine,    300.0f, 1200.0f, 0.70f, 0.40f, 2},
};
// clang-format on

// A music loop: a melody of notes (MIDI numbers, 0 a rest) over a bass note per bar of four,
// each note faded in and out so the end joins the start without a click.
struct MusicSpec {
    const char* path;
    std::vector<int> melody;
    std::vector<int> bass;
    float noteSeconds;
    float volume;
};

const MusicSpec kMusic[] = {
    // The menu: calm, major, slow.
    {"Sound/bgm_outlevel.wav", {72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 0}, {48, 53, 48, 55}, 0.30f, 0.25f},
    // A level: faster, minor, with a driving bass.
    {"Sound/bgm_inlevel.wav", {69, 72, 76, 72, 69, 72, 77, 76, 74, 71, 67, 71, 74, 76, 72, 0}, {45, 41, 43, 40}, 0.18f, 0.25f},
};

constexpr int kSampleRate = 22050;
constexpr const char* kUIAtlas = "UIAtlas";  // the screens' shared atlas

bool Inside(Shape shape, int x, int y, int w, int h, int inset) {
    const float fx = x + 0.5f, fy = y + 0.5f;
    const float l = static_cast<float>(inset), t = static_cast<float>(inset);
    const float r = static_cast<float>(w - inset), b = static_cast<float>(h - inset);
    if (fx < l || fy < t || fx > r || fy > b) return false;
    const float cx = w * 0.5f, cy = h * 0.5f, rx = (r - l) * 0.5f, ry = (b - t) * 0.5f;
    switch (shape) {
        case Shape::Rect:
        case Shape::Frame: return true;
        case Shape::Circle: {
            const float dx = (fx - cx) / rx, dy = (fy - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        }
        case Shape::Diamond: return std::fabs(fx - cx) / rx + std::fabs(fy - cy) / ry <= 1.0f;
        case Shape::Arrow: {
            // A chevron pointing right (+x): a triangle with a notch cut from its back.
            const float u = (fx - l) / (r - l), v = std::fabs(fy - cy) / ry;
            return v <= 1.0f - u && v >= 0.6f * (0.45f - u) / 0.45f;
        }
        case Shape::Heart: {
            // (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, y up, scaled to the box.
            const float hx = (fx - cx) / rx * 1.15f, hy = (cy - fy) / ry * 1.2f + 0.15f;
            const float q = hx * hx + hy * hy - 1.0f;
            return q * q * q - hx * hx * hy * hy * hy <= 0.0f;
        }
        case Shape::RoundRect: {
            const float rad = std::min(rx, ry) * 0.5f;
            const float qx = std::max(std::fabs(fx - cx) - (rx - rad), 0.0f);
            const float qy = std::max(std::fabs(fy - cy) - (ry - rad), 0.0f);
            return qx * qx + qy * qy <= rad * rad;
        }
    }
    return false;
}

Image Draw(const SpriteSpec& s) {
    Image img(s.w, s.h);
    const int border = s.outline ? std::max(1, std::min(s.w, s.h) / 16) : 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            if (!Inside(s.shape, x, y, s.w, s.h, 0)) continue;
            const bool inner = Inside(s.shape, x, y, s.w, s.h, border);
            img.At(x, y) = (border && !inner) ? s.outline : s.fill;
        }
    return img;
}

std::vector<float> Synthesize(const SoundSpec& s) {
    const int n = static_cast<int>(s.seconds * kSampleRate);
    const int pulses = std::max(1, s.pulses);
    const int perPulse = std::max(1, n / pulses);
    std::vector<float> out(static_cast<size_t>(n));
    std::mt19937 rng(12345);  // fixed: the same bytes on every build
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const int j = i % perPulse;  // sample within its pulse
        const float t = static_cast<float>(j) / static_cast<float>(perPulse);
        const float f = s.freqStart + (s.freqEnd - s.freqStart) * t;
        phase += f / kSampleRate;
        float v = 0.0f;
        switch (s.wave) {
            case Wave::Sine: v = static_cast<float>(std::sin(phase * 2.0 * M_PI)); break;
            case Wave::Square: v = std::fmod(phase, 1.0) < 0.5 ? 1.0f : -1.0f; break;
            case Wave::Noise: v = noise(rng); break;
        }
        const float attack = std::min(1.0f, j / (0.005f * kSampleRate));
        const float decay = 1.0f - t;
        out[static_cast<size_t>(i)] = v * s.volume * attack * decay;
    }
    return out;
}

double MidiHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::vector<float> SynthesizeMusic(const MusicSpec& m) {
    const int perNote = static_cast<int>(m.noteSeconds * kSampleRate);
    const size_t notes = m.melody.size();
    std::vector<float> out(notes * static_cast<size_t>(perNote), 0.0f);
    const int fade = static_cast<int>(0.01f * kSampleRate);
    for (size_t k = 0; k < notes; ++k) {
        const int lead = m.melody[k];
        const int bass = m.bass.empty() ? 0 : m.bass[(k / 4) % m.bass.size()];
        for (int j = 0; j < perNote; ++j) {
            const double t = static_cast<double>(j) / kSampleRate;
            const float env = std::min({1.0f, static_cast<float>(j) / fade, static_cast<float>(perNote - j) / fade});
            float v = 0.0f;
            if (lead > 0) v += 0.6f * static_cast<float>(std::sin(2.0 * M_PI * MidiHz(lead) * t)) * (1.0f - 0.5f * j / perNote);
            if (bass > 0) v += 0.4f * (std::fmod(MidiHz(bass) * t, 1.0) < 0.5 ? 1.0f : -1.0f) * 0.5f;
            out[k * static_cast<size_t>(perNote) + static_cast<size_t>(j)] = v * m.volume * env;
        }
    }
    return out;
}

bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Leave an identical file alone so the packer does not rerun for nothing.
    if (std::ifstream in(file, std::ios::binary); in) {
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return true;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "pb_artgen: cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

std::string Stem(const std::string& path) {
    return std::filesystem::path(path).stem().string();
}

// A drawn sprite: its path below ABResource and its pixels.
struct Drawn {
    std::string path;
    Image img;
};

// Packs each atlas's sprites in shelves (tallest first, 2 px apart) on a page 512 px wide, or
// wider (a power of two) while the page would come out taller than wide, and writes its PNG and
// sheet.
bool WriteAtlases(const std::filesystem::path& out, const std::map<std::string, std::vector<const Drawn*>>& atlases) {
    constexpr int kPad = 2;
    for (const auto& [name, list] : atlases) {
        auto sorted = list;
        std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->img.h > b->img.h; });
        struct Place { const Drawn* s; int x, y; };
        std::vector<Place> places;
        int width = 512, height = 1;
        for (;; width *= 2) {
            places.clear();
            int x = kPad, y = kPad, shelf = 0;
            for (auto* s : sorted) {
                if (x + s->img.w + kPad > width) {
                    x = kPad;
                    y += shelf + kPad;
                    shelf = 0;
                }
                places.push_back({s, x, y});
                x += s->img.w + kPad;
                shelf = std::max(shelf, s->img.h);
            }
            height = 1;
            while (height < y + shelf + kPad) height *= 2;
            if (height <= width) break;
        }
        Image atlas(width, height);
        nlohmann::json sheet = {{"name", name}, {"texture", name + ".png"}, {"sprites", nlohmann::json::array()}};
        for (const auto& p : places) {
            const Image& img = p.s->img;
            for (int yy = 0; yy < img.h; ++yy)
                for (int xx = 0; xx < img.w; ++xx) atlas.At(p.x + xx, p.y + yy) = img.At(xx, yy);
            sheet["sprites"].push_back({{"name", Stem(p.s->path)}, {"source", p.s->path}, {"rect", {p.x, p.y, img.w, img.h}}});
        }
        const auto dir = out / "Texture" / "Atlas";
        if (!WriteFile(dir / (name + ".png"), artgen::EncodePng(atlas))) return false;
        if (!WriteFile(dir / (name + ".spriteatlas"), sheet.dump(2) + "\n")) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pb_artgen <out-dir>\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::vector<std::pair<Drawn, std::string>> drawn;  // sprite, atlas ("" for none)
    drawn.reserve(std::size(kSprites) + std::size(kIcons));
    for (const auto& s : kSprites) drawn.push_back({{s.path, Draw(s)}, s.atlas});
    for (const auto& i : kIcons)
        drawn.push_back({{std::string("Texture/Sprite/") + i.name + ".png", artgen::DrawIcon(i.spec, i.w, i.h)}, kUIAtlas});
    std::map<std::string, std::vector<const Drawn*>> atlases;
    for (const auto& [d, atlas] : drawn) {
        if (!WriteFile(out / d.path, artgen::EncodePng(d.img))) return 1;
        if (!atlas.empty()) atlases[atlas].push_back(&d);
    }
    if (!WriteAtlases(out, atlases)) return 1;
    for (const auto& s : kSounds)
        if (!WriteFile(out / s.path, engine::EncodeWav(Synthesize(s), kSampleRate))) return 1;
    for (const auto& m : kMusic)
        if (!WriteFile(out / m.path, engine::EncodeWav(SynthesizeMusic(m), kSampleRate))) return 1;
    return 0;
}
