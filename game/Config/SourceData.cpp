/*
 * Copies a material row's cells as they stand; no field is computed from them, so the base class's
 * empty DeserializeMember is enough.
 */
#include "Config/SourceData.h"

namespace Config {

void SourceData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("Icon", Icon);
    r.Field("SceneObj", SceneObj);
    r.Field("FlyIcon", FlyIcon);
    r.Field("SoundTakeOff", SoundTakeOff);
    r.Field("SoundLand", SoundLand);
    r.Field("SoundBeHit", SoundBeHit);
    r.Field("SoundFlyUI", SoundFlyUI);
    r.Field("SoundFlyUIComplete", SoundFlyUIComplete);
    r.Field("Sort", Sort);
}

}  // namespace Config
