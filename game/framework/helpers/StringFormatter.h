#pragma once
// TextFormatter around one shared buffer of 1024 characters, giving the result as a string (the
// only allocation). Results are at most 1024 bytes long. Main thread only: the buffer is shared.
#include <string>
#include <string_view>

#include "framework/helpers/TextFormatter.h"

class StringFormatter {
public:
    static constexpr int kBufferSize = 1024;

    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        const int length = Extend::Formatter::TextFormatter::Write(Buffer(), 0, format, args...);
        return _Write(Buffer().data(), length);
    }
    static std::string Write(std::string_view format) { return Format(format); }

    // The string of the first `length` characters of `buffer`.
    static std::string _Write(const char* buffer, int length) { return std::string(buffer, static_cast<size_t>(length)); }

private:
    static std::span<char> Buffer();
};
