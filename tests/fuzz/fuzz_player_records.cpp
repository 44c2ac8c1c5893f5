// Feeds arbitrary JSON to the readers of the four player records. The first byte picks the record
// (Base, Source, Equip, Chest); the rest is the text. Reading must end in a record or an
// exception, and a record that was read must write and read back equal. The zone is fixed (+08:00
// all year): the text form carries whole-minute offsets, which historical local mean times of real
// zones do not have.
#include <stdlib.h>
#include <time.h>

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>

#include "engine/system/Log.h"
#include "progress/PlayerDataRecords.h"

namespace {

template <class T>
void RoundTrip(const std::string& text) {
    T record;
    try {
        record = SaveFileJson::parse(text).get<T>();
    } catch (const std::exception&) {
        return;
    }
    SaveFileJson written;
    try {
        written = record;
    } catch (const std::exception&) {
        std::abort();  // whatever was read can be written
    }
    try {
        if (!(written.get<T>() == record)) std::abort();
    } catch (const std::exception&) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogSilence quiet;
    static bool ready = (setenv("TZ", "CST-8", 1), tzset(), true);
    (void)ready;
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
        case 0: RoundTrip<PlayerDataBase>(text); break;
        case 1: RoundTrip<PlayerDataSource>(text); break;
        case 2: RoundTrip<PlayerDataEquip>(text); break;
        default: RoundTrip<PlayerDataChest>(text); break;
    }
    return 0;
}
