/*
 * Fills a chapter row from the cells named like its members; nothing is derived afterwards.
 */
#include "Config/ChapterData.h"

namespace Config {

void ChapterData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("Icon", Icon);
    r.Field("BGModel", BGModel);
    r.Field("StartID", StartID);
    r.Field("EndID", EndID);
}

}  // namespace Config
