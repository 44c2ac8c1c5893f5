// The content build refuses bad content with a message naming the file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/system/FileSystem.h"
#include "support/TempDir.h"

namespace {

// Runs the built pb_bundler program through the shell over a temporary content tree and judges it
// by its exit status and printed text. Config and Put write the inputs, Run launches the tool and
// returns a Build, and the tests then look at the output folder or search the messages. Inputs
// have to be on disk before Run. They stay there between runs of one test, so a test that goes
// through several cases has to wipe the folder itself.
struct Build {
    int status = 0;
    std::string output;
};

class BundlerTest : public ::testing::Test {
protected:
    test::TempDir dir;
    std::filesystem::path Root() const { return dir.path() / "ABResource"; }
    void Put(const std::string& rel, const std::string& text) { ASSERT_TRUE(engine::fs::WriteFileAtomic(Root() / rel, text)); }
    void Config(const std::string& json) { ASSERT_TRUE(engine::fs::WriteFileAtomic(dir.path() / "BuildABConfig.json", json)); }

    Build Run() {
        // The quotes keep a path with spaces in one argument, and 2>&1 joins the error stream to
        // the pipe, which otherwise carries standard output only.
        const std::string cmd = std::string(PB_BINARY_DIR) + "/tools/pb_bundler --config '" + (dir.path() / "BuildABConfig.json").string() +
                                "' --root '" + Root().string() + "' --out '" + (dir.path() / "out").string() + "' 2>&1";
        Build b;
        FILE* p = popen(cmd.c_str(), "r");
        // With -1 and this text a failed launch cannot pass as a refusal: the status is non-zero,
        // but the expected message is not found.
        if (!p) return {-1, "popen failed"};
        char buf[512];
        while (fgets(buf, sizeof buf, p)) b.output += buf;
        // This is the raw wait status, not the exit code, so compare it only with 0, which means a
        // normal exit with code 0.
        b.status = pclose(p);
        return b;
    }
};

// Lists the whole content folder, so a bad asset put anywhere under it is covered and the case
// fails for its own reason, not for being in no bundle.
const char* kAll = R"({"ABList": [{"Path": "Assets/ABResource", "Mode": "DirChildToAB"}]})";

}  // namespace

TEST_F(BundlerTest, PacksAndGroupsByMode) {
    Config(R"({"ABList": [{"Path": "Assets/ABResource/Config", "Mode": "OneToAB"}, {"Path": "Assets/ABResource/Prefab", "Mode": "DirChildToAB"}]})");
    Put("Config/a.txt", "a");
    Put("Config/Level/1.asset", "{}");
    Put("Prefab/One.prefab", R"({"name": "One"})");
    Put("Prefab/Group/Two.prefab", R"({"name": "Two", "components": [{"type": "X", "fields": {"t": "Assets/ABResource/Config/a.txt"}}]})");
    const Build b = Run();
    ASSERT_EQ(b.status, 0) << b.output;
    // OneToAB puts a.txt and Level/1.asset into the one bundle config. DirChildToAB makes a bundle
    // per direct child of Prefab: One.prefab gives prefab_one, the folder Group gives
    // prefab_group.
    for (const char* bundle : {"config", "prefab_one", "prefab_group", "assetbundleconfig"})
        EXPECT_TRUE(std::filesystem::exists(dir.path() / "out/AssetBundles" / bundle)) << bundle;
}

TEST_F(BundlerTest, BadContentFailsNamingTheFile) {
    struct Case {
        const char* what;
        std::function<void()> setup;
        std::string expect;
    };
    const Case cases[] = {
        {"dangling reference",
         [&] { Put("Prefab/P.prefab", R"({"name": "P", "components": [{"type": "X", "fields": {"s": "Assets/ABResource/Nope.png"}}]})"); },
         "Prefab/P.prefab: refers to the missing asset 'Assets/ABResource/Nope.png'"},
        {"duplicate key",
         [&] {
             // The two names are a well-known CRC-32 collision of equal length, so it survives the
             // same folder in front and the same extension behind. The expected text stops at the
             // folder, so either file may be the one reported.
             Put("Config/plumless.txt", "1");
             Put("Config/buckeroo.txt", "2");
         },
         "equals the key of Assets/ABResource/Config/"},
        {"bad template", [&] { Put("Prefab/Bad.prefab", R"({"name": "a/b"})"); }, "Prefab/Bad.prefab: template 'Bad': /name: an object name may not contain '/'"},
        {"unsupported type", [&] { Put("Sound/x.mp3", "id3"); }, "Sound/x.mp3: unsupported asset type '.mp3'"},
        {"link out of the content folder",
         [&] {
             Put("Config/ok.txt", "ok");
             // The target exists and lies beside the content root, so the link is refused for
             // where it leads and not for being broken.
             engine::fs::WriteFileAtomic(dir.path() / "secret.txt", "s");
             std::filesystem::create_symlink(dir.path() / "secret.txt", Root() / "Config/link.txt");
         },
         "Config/link.txt: lies outside the content folder"},
    };
    for (const auto& c : cases) {
        // Removes the previous case's files along with the temporary folder; the next line
        // recreates both that folder and the content root.
        std::filesystem::remove_all(dir.path());
        std::filesystem::create_directories(Root());
        Config(kAll);
        c.setup();
        const Build b = Run();
        EXPECT_NE(b.status, 0) << c.what;
        EXPECT_NE(b.output.find(c.expect), std::string::npos) << c.what << ": " << b.output;
    }
}

TEST_F(BundlerTest, ConfigPathsOutsideTheContentAndUnlistedAssetsFail) {
    Put("Config/a.txt", "a");
    Config(R"({"ABList": [{"Path": "Assets/ABResource/../../etc", "Mode": "OneToAB"}]})");
    Build b = Run();
    EXPECT_NE(b.status, 0);
    EXPECT_NE(b.output.find("BuildABConfig.json: ABList[0]: path 'Assets/ABResource/../../etc' lies outside the content folder"), std::string::npos)
        << b.output;
    // Config/a.txt is still there from the first run, while this list names only Sound, so the
    // file is left without a bundle.
    Config(R"({"ABList": [{"Path": "Assets/ABResource/Sound", "Mode": "OneToAB"}]})");
    b = Run();
    EXPECT_NE(b.status, 0);
    EXPECT_NE(b.output.find("Config/a.txt: is in no bundle"), std::string::npos) << b.output;
}
