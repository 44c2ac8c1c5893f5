#pragma once
// Placeholder icons: small drawn pictures (a gem for the diamond, a log for wood, a sword
// silhouette, ...) built from filled shapes with a dark outline, a top-lit shade and highlights.
#include <cstdint>

#include "ImageWriter.h"

namespace artgen {

enum class Art {
    Gem, Rock, Log, Meat, IceCrystal, Seed, SnakeTail, IceCore,          // materials
    Sword, Shovel, Shield, Bow,                                          // weapons
    Chest,                                                               // chests (tier by colours)
    BlockStone, BlockWood, BlockIce,                                     // board blocks (level = hit points)
    Goblin, GoblinHelmet, GoblinHorns, Snake, Yeti, Vine, Buddha, PlantBoss, Snowman,  // units
    ChapterForest, ChapterCanyon, ChapterSnow,                           // chapter buttons (wide)
    StarDoor, StarChest, StarElite,                                      // goal stars (lit or dark by colour)
    RoundButton,
};

struct IconSpec {
    Art art;
    uint32_t main;    // 0xRRGGBBAA: the body colour
    uint32_t accent;  // trim, bands, guard, pommel
    int level;        // detail steps (a block's hit points), 0 when unused
};

Image DrawIcon(const IconSpec& spec, int w, int h);

}  // namespace artgen
