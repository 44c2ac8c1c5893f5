#pragma once
// The rewarded-video ad scenes. Each member's name is the scene text handed to the SDK and to
// analytics, so the names below are stored/sent words: never rename them.
#include <string_view>

enum class AwardAdType {
    ChestTimeReduce = 0,    // chest pavilion: shortens the waiting chest's timer
    BagReplenish = 1,       // bag: refills the chosen weapon's durability
    SmithyReplenish = 2,    // smithy: refills the chosen weapon's durability
    SmithySource = 3,       // smithy: adds the missing forging materials
    SettlementMultip = 4,   // settlement: pays the level's materials once more
    SettlementRevival = 5,  // settlement: revives the hero
    InnTaskDaily = 6,       // inn: claims a daily task's reward twice over
};

// The scene text of an ad scene ("ChestTimeReduce" ...); the empty text for a value outside the enum.
std::string_view AwardAdTypeName(AwardAdType type);
