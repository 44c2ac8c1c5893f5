#pragma once
// The game's logging wrapper over the engine log, and a small record buffer.
//
// Messages may be text, numbers, booleans ("True"/"False") or anything with operator<<.
#include <charconv>
#include <concepts>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/system/Log.h"

namespace mdebug_detail {

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_arithmetic_v<T>) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace mdebug_detail

class MDebug {
public:
    MDebug() = delete;

    template <class M>
    static void Log(const M& msg) {
        engine::Log::Info(mdebug_detail::ToText(msg));
    }
    // Logged as "[{tag}] {msg}".
    template <class T, class M>
    static void Log(const T& tag, const M& msg) {
        engine::Log::Info("[" + mdebug_detail::ToText(tag) + "] " + mdebug_detail::ToText(msg));
    }
    template <class M>
    static void LogWarning(const M& msg) {
        engine::Log::Warning(mdebug_detail::ToText(msg));
    }
    template <class M>
    static void LogError(const M& msg) {
        engine::Log::Error(mdebug_detail::ToText(msg));
    }

    // Kept for callers; they check nothing.
    template <class T>
    static void AssertIsNull(const T&) {}
    template <class T>
    static void AssertIsNotNull(const T&) {}

    // Opens a record that starts with `tip`, unless one is open already.
    static void BeginRecordLog(std::string_view tip, std::string_view separator);
    // Appends the message and then the separator.
    template <class M>
    static void AppendRecordLog(const M& msg) {
        AppendRecordText(mdebug_detail::ToText(msg));
    }
    // Empties the buffer and closes the record; nothing is written to the log.
    static void EndRecordLogToShow();
    // The text recorded so far.
    static const std::string& RecordLog();

private:
    static void AppendRecordText(const std::string& text);
};
