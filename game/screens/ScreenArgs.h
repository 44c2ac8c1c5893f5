#pragma once
// Reading a screen's arguments with a log for each one that is missing or of another type:
// "<screen>: argument [i] missing" / "<screen>: argument [i] is not <what>".
#include <string>

#include "framework/screens/IUIBase.h"
#include "framework/states/MDebug.h"

// The T at args[index]; nullptr, logged, when it is absent or of another type.
template <class T>
const T* ScreenArg(const std::string& screen, const UIArgs& args, size_t index, const char* what) {
    if (index >= args.size()) {
        MDebug::LogWarning(screen + ": argument [" + std::to_string(index) + "] missing");
        return nullptr;
    }
    const T* value = UIArg<T>(args, index);
    if (!value) MDebug::LogWarning(screen + ": argument [" + std::to_string(index) + "] is not " + what);
    return value;
}

// The same for an argument that may be left out: nullptr without a log when absent or empty.
template <class T>
const T* OptionalScreenArg(const std::string& screen, const UIArgs& args, size_t index, const char* what) {
    if (index >= args.size() || !args[index].has_value()) return nullptr;
    return ScreenArg<T>(screen, args, index, what);
}
