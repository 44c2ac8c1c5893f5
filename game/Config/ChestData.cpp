/*
 * Reads a chest row and expands its Award text into AwardList, splitting entries at ";" and their
 * numbers at ",".
 */
#include "Config/ChestData.h"

#include "Config/ConfigParse.h"

namespace Config {

void ChestData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("Icon", Icon);
    r.Field("OpenBox", OpenBox);
    r.Field("SceneObj", SceneObj);
    r.Field("HP", HP);
    r.Field("Award", Award);
    r.Field("OpenTime", OpenTime);
}

void ChestData::DeserializeMember() {
    // Starts from nothing, so a repeated call does not append to the earlier list.
    AwardList.reset();
    const auto parts = ConfigParse::ToStringList(Award, ';');
    if (!parts) return;
    for (const auto& part : *parts) {
        if (ConfigParse::StringIsNull(part)) continue;
        const auto numbers = ConfigParse::ToStringList(part, ',').value_or(std::vector<std::string>{});
        // ToStringList drops an empty last part, so "5,1," counts as two numbers and throws;
        // numbers after the third are ignored.
        if (numbers.size() < 3)
            throw Internal::ConfigFieldError("Award", "the entry \"" + part + "\" needs a material id, a minimum and a maximum");
        ChestAward award;
        award.ID = ConfigParse::TryParseUint(numbers[0]).value_or(0);
        award.MinCount = ConfigParse::TryParseInt(numbers[1]).value_or(0);
        award.MaxCount = ConfigParse::TryParseInt(numbers[2]).value_or(0);
        // Created at the first real entry, so a cell such as ";;" leaves no list instead of an
        // empty one.
        if (!AwardList) AwardList.emplace();
        AwardList->push_back(award);
    }
    if (AwardList) AwardList->shrink_to_fit();
}

}  // namespace Config
