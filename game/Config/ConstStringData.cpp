/*
 * Fills one text row in two steps: Read copies the raw fields, then DeserializeMember rewrites
 * Content, so it has to run second.
 */
#include "Config/ConstStringData.h"

#include "Config/ConfigParse.h"

namespace Config {

void ConstStringData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Content", Content);
}

void ConstStringData::DeserializeMember() { Content = ConfigParse::ReplaceNewLineSymbol(std::move(Content)); }

}  // namespace Config
