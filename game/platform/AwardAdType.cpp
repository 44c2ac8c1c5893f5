/*
 * Maps an ad scene to its text with string literals, so the returned views stay valid for the
 * whole run.
 */
#include "platform/AwardAdType.h"

std::string_view AwardAdTypeName(AwardAdType type) {
    switch (type) {
        case AwardAdType::ChestTimeReduce: return "ChestTimeReduce";
        case AwardAdType::BagReplenish: return "BagReplenish";
        case AwardAdType::SmithyReplenish: return "SmithyReplenish";
        case AwardAdType::SmithySource: return "SmithySource";
        case AwardAdType::SettlementMultip: return "SettlementMultip";
        case AwardAdType::SettlementRevival: return "SettlementRevival";
        case AwardAdType::InnTaskDaily: return "InnTaskDaily";
    }
    // With no default case, compilers can warn about an unhandled member.
    return {};
}
