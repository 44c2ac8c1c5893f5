/*
 * Splits a hint text at its first and last "#" and copies the pieces into strings of their own.
 */
#include "screens/HintData.h"

HintData HintData::Parse(std::string_view text) {
    HintData data;
    const size_t first = text.find('#');
    const size_t last = text.rfind('#');
    if (first == std::string_view::npos || first == last) {
        data.info = std::string(text);
        return data;
    }
    data.info = std::string(text.substr(0, first));
    // For "a#b#c#d", first is 1 and last is 5, so the icon part is the 3 characters "b#c".
    data.iconName = std::string(text.substr(first + 1, last - first - 1));
    data.info2 = std::string(text.substr(last + 1));
    return data;
}
