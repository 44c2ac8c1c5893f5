// pb_content_check DATA_DIR [--stamp FILE]: checks every cross-reference of a built data set and
// prints one line per problem; exits 1 when there is any.
#include <cstdio>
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
    if (argc >= 4 && std::string(argv[2]) == "--stamp") engine::fs::WriteFileAtomic(argv[3], "ok\n");
    std::printf("pb_content_check: the data set in %s is sound\n", argv[1]);
    return 0;
}
