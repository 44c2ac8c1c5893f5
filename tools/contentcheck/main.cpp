// pb_content_check DATA_DIR [--stamp FILE] [--assets FILE]: checks every cross-reference of a built
// data set (a sprite or sound the data names must be in the bundles) and prints one line per
// problem; exits 1 when there is any. With --assets it also writes the sounds, sprites and object
// templates the data names, each with where the game looks for it and whether the bundles hold it
// (JSON), and prints how many object templates are still to be made.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "ContentCheck.h"
#include "engine/system/FileSystem.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pb_content_check DATA_DIR [--stamp FILE]\n");
        return 2;
    }
    const auto errors = contentcheck::CheckDataDir(argv[1]);
    for (const auto& e : errors) std::fprintf(stderr, "content check: %s\n", e.c_str());
    if (!errors.empty()) {
        std::fprintf(stderr, "content check: %zu problem(s) in %s\n", errors.size(), argv[1]);
        return 1;
    }
    std::string stamp, assets;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--stamp") stamp = argv[i + 1];
        else if (flag == "--assets") assets = argv[i + 1];
    }
    if (!assets.empty()) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        size_t missing = 0;
        for (const auto& a : contentcheck::ReferencedAssets(argv[1])) {
            list.push_back({{"kind", a.kind}, {"name", a.name}, {"where", a.where}, {"wanted", a.wanted}, {"found", a.found}, {"strict", a.strict}});
            if (!a.found) ++missing;
        }
        engine::fs::WriteFileAtomic(assets, list.dump(1) + "\n");
        std::printf("pb_content_check: %zu of %zu named assets (object templates) are not in the bundles yet (see %s)\n", missing, list.size(), assets.c_str());
    }
    if (!stamp.empty()) engine::fs::WriteFileAtomic(stamp, "ok\n");
    std::printf("pb_content_check: the data set in %s is sound\n", argv[1]);
    return 0;
}
