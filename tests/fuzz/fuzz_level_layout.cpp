// Level layout reader: any text must read to a record or to an error naming the level, never
// crash; a record that reads writes a form that reads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string_view>

#include "board/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelDataResult r = LevelData::FromJson(text, 1);
    if (!r) {
        if (r.Error.rfind("Level 1", 0) != 0) std::abort();
        return 0;
    }
    const LevelDataResult again = LevelData::FromDocument(r.Data->ToJson(), 1);
    if (!again || !(*again.Data == *r.Data)) std::abort();
    return 0;
}
