/*
 * Turns a type's mangled name into readable text, and rewrites that text with dots for callers
 * that want them.
 */
#include "engine/system/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so the deleter is std::free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string DottedTypeName(const std::type_info& type) {
    const std::string name = TypeName(type);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            // Skips the second colon, so a::b::C gives a.b.C.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace engine
