// Object-template parser: any text must give a template or an error naming the place, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/assets/ObjectTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto t = engine::ObjectTemplate::Parse("fuzz", std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (t) (void)t->NodeCount();
    else if (error.empty()) __builtin_trap();
    return 0;
}
