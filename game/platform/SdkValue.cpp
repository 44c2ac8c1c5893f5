/*
 * Derives a value's kind from its place in the variant, and gives each kind a name, a default and
 * a JSON form.
 */
#include "platform/SdkValue.h"

const char* SdkKindName(SdkKind kind) {
    switch (kind) {
        case SdkKind::None: return "none";
        case SdkKind::Bool: return "bool";
        case SdkKind::Int: return "int";
        case SdkKind::Long: return "long";
        case SdkKind::Float: return "float";
        case SdkKind::Double: return "double";
        case SdkKind::Text: return "text";
    }
    return "none";
}

// The index is cast straight to the enum: an int32_t sits at index 2, which is SdkKind::Int. The
// two lists must keep the same order.
SdkKind SdkKindOf(const SdkValue& value) { return static_cast<SdkKind>(value.index()); }

SdkValue SdkDefaultOf(SdkKind kind) {
    switch (kind) {
        case SdkKind::None: return std::monostate{};
        case SdkKind::Bool: return false;
        // The exact type picks the alternative, so SdkKindOf of a default gives back the kind
        // asked for.
        case SdkKind::Int: return int32_t{0};
        case SdkKind::Long: return int64_t{0};
        case SdkKind::Float: return 0.0f;
        case SdkKind::Double: return 0.0;
        case SdkKind::Text: return std::string();
    }
    return std::monostate{};
}

nlohmann::json SdkValueToJson(const SdkValue& value) {
    return std::visit(
        [](const auto& v) -> nlohmann::json {
            // Decided at compile time, because monostate has no JSON conversion.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) {
                return nullptr;
            } else {
                return v;
            }
        },
        value);
}
