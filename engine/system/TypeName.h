#pragma once
// Readable C++ type names for logs and for objects named after their component type.
#include <string>
#include <typeinfo>

namespace engine {

// The demangled name of a type, namespaces joined by "::" (for example "GameLogic::BuffManager").
// Falls back to the compiler's raw name when it cannot be demangled.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// The same with namespaces joined by dots ("GameLogic.BuffManager"), as objects named after their
// component type and the game's logs spell them.
std::string DottedTypeName(const std::type_info& type);

template <class T>
std::string DottedTypeName() {
    return DottedTypeName(typeid(T));
}

}  // namespace engine
