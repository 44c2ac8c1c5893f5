/*
 * Reads an id and its text, then swaps the text's newline escapes in a second step.
 */
#include "Config/LanguageData.h"

#include "Config/ConfigParse.h"

namespace Config {

void LanguageData::Read(Internal::RowReader& r) {
    r.Field("ID", ID);
    r.Field("Content", Content);
}

void LanguageData::DeserializeMember() { Content = ConfigParse::ReplaceNewLineSymbol(std::move(Content)); }

}  // namespace Config
