// Feeds arbitrary save files to the save-file reader. The first byte picks what the rest is:
//   even: the raw file content (Base64 text, ciphertext, anything);
//   odd:  the decrypted text, which is encrypted under the save key first, so that the JSON and
//         record stages are reached too.
// Every call must end in a record or in nothing; when the file was unreadable it must have been
// moved aside. All files live in a private temporary directory that is removed at exit.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/system/FileSystem.h"
#include "engine/system/Log.h"
#include "framework/helpers/CommonFunction.h"
#include "framework/storage/FileUtils.h"

namespace {

struct Item {
    unsigned Key = 0;
    int Value = 0;
};
PB_SAVE_RECORD(Item, Key, Value)

struct FuzzRecord {
    int HP = 3;
    std::vector<unsigned> UsedWeapon{0, 0, 0};
    std::vector<Item> SourceNumData;
    std::string DTDailyTime = "0001-01-01T00:00:00.0000000";
    std::map<std::string, double> Extra;
};
PB_SAVE_RECORD(FuzzRecord, HP, UsedWeapon, SourceNumData, DTDailyTime, Extra)

std::filesystem::path g_dir;

void RemoveDir() {
    std::error_code ec;
    std::filesystem::remove_all(g_dir, ec);
}

void Setup() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "fuzz_save_decode.XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    g_dir = tmpl;
    std::atexit(RemoveDir);
    engine::Paths::SetPersistentDataPath(g_dir);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::LogSilence quiet;
    static bool ready = (Setup(), true);
    (void)ready;
    if (size == 0) return 0;
    std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] & 1) {
        auto coded = CommonFunction::AesEncrypt(body);
        body = coded ? *coded : std::string();
    }
    const auto file = FileUtils::SaveFilePath("PlayerDataBase");
    std::filesystem::create_directories(file.parent_path());
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << body;
    }
    auto rec = FileUtils::LoadFile<FuzzRecord>("PlayerDataBase");
    if (!rec && engine::fs::Exists(file)) std::abort();  // unreadable but not moved aside
    if (rec) {
        // A record that loaded must save and load back equal.
        if (!FileUtils::SaveFile("PlayerDataBase", *rec)) return 0;  // e.g. invalid UTF-8 in a text
        auto again = FileUtils::LoadFile<FuzzRecord>("PlayerDataBase");
        if (!again || FileUtils::Json(*again) != FileUtils::Json(*rec)) std::abort();
    }
    return 0;
}
