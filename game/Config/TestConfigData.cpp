/*
 * Reads a test row, then replaces the newline escapes in Content, which Read must have filled
 * first.
 */
#include "Config/TestConfigData.h"

#include "Config/ConfigParse.h"

namespace Config {

void TestConfigData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Name", Name);
    r.Field("Content", Content);
}

void TestConfigData::DeserializeMember() { Content = ConfigParse::ReplaceNewLineSymbol(std::move(Content)); }

}  // namespace Config
