#pragma once
// The main-line guides in the order a new player meets them; the saved guide progress is one of
// these values and only grows. The names are also the names of the guides' object templates and
// the keys of their analytics events.
enum class GuideLineID {
    GuideLineLevel1 = 0,         // first level (a new player goes straight into level 1)
    GuideLineLevel2 = 1,         // play the second level from the level map
    GuideLineTask = 2,           // the inn and its daily tasks
    GuideLineChest = 3,          // the chest pavilion
    GuideLineLevel_A_Chest = 4,  // back to the levels after the chest
    GuideLineSmithy = 5,         // the smithy
    GuideLineLevel_A_Smithy = 6, // levels after the smithy
    GuideLineSmithyWeapon = 7,   // forge and equip the guide weapon
    GuideLineUseWeapon = 8,      // use the weapon in a level
    End = 9,                     // all guides done
};

// The member name of a guide id ("GuideLineTask"); "" outside 0..9.
inline const char* GuideLineName(int id) {
    static constexpr const char* kNames[] = {"GuideLineLevel1", "GuideLineLevel2",         "GuideLineTask",
                                             "GuideLineChest",  "GuideLineLevel_A_Chest",  "GuideLineSmithy",
                                             "GuideLineLevel_A_Smithy", "GuideLineSmithyWeapon", "GuideLineUseWeapon",
                                             "End"};
    static_assert(sizeof(kNames) / sizeof(kNames[0]) == static_cast<int>(GuideLineID::End) + 1);
    return id >= 0 && id <= static_cast<int>(GuideLineID::End) ? kNames[id] : "";
}
inline const char* GuideLineName(GuideLineID id) { return GuideLineName(static_cast<int>(id)); }
