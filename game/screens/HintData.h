#pragma once
// One hint line as the toast shows it, read from a text of the form info#icon#info2: the words
// before the first "#", the icon part between the first and the last "#" (further "#" signs stay
// in it), and the words after the last "#". A text with no "#" or only one is all `info`.
#include <string>
#include <string_view>

struct HintData {
    std::string info;
    std::string iconName;
    std::string info2;

    static HintData Parse(std::string_view text);
};
