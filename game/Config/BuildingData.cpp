/*
 * Fills a building row from the cells named like its members; the condition, source and output
 * texts stay raw, since BuildingData overrides no DeserializeMember.
 */
#include "Config/BuildingData.h"

namespace Config {

void BuildingData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("Level", Level);
    r.Field("Icon", Icon);
    r.Field("UnlockLevel", UnlockLevel);
    r.Field("UpgraderCondition", UpgraderCondition);
    r.Field("UpgraderSource", UpgraderSource);
    r.Field("OnhookOutput", OnhookOutput);
    r.Field("OnhookTime", OnhookTime);
    r.Field("MaxWorker", MaxWorker);
}

}  // namespace Config
