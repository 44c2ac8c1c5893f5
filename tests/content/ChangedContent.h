#pragma once
// A data set of the shipped content with some templates changed, packed afresh by the bundler:
// the content check's tests change one thing and read what the check names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Config/ConfigManger.h"
#include "engine/system/FileSystem.h"
#include "support/TempDir.h"

namespace contenttest {

class ChangedContent : public ::testing::Test {
protected:
    void SetUp() override {
        const auto resources = std::filesystem::path(PB_CONTENT_DIR) / "Resources";
        Config::ConfigManger::Instance().Initialize([resources](const std::string& name) -> std::optional<std::string> {
            return engine::fs::ReadFile(resources / (name + ".json"));
        });
        std::filesystem::copy(std::filesystem::path(PB_SOURCE_DIR) / "content" / "ABResource", dir_.path() / "ABResource",
                              std::filesystem::copy_options::recursive);
    }
    void TearDown() override { Config::ConfigManger::Instance().Clear(); }

    std::filesystem::path File(const std::string& rel) const { return dir_.path() / "ABResource" / "Prefab" / rel; }
    void Change(const std::string& rel, const std::function<void(nlohmann::json&)>& edit) {
        auto doc = nlohmann::json::parse(*engine::fs::ReadFile(File(rel)));
        edit(doc);
        ASSERT_TRUE(engine::fs::WriteFileAtomic(File(rel), doc.dump()));
    }
    // Packs the changed content; the built data directory.
    std::filesystem::path Pack() {
        const auto out = dir_.path() / "data";
        std::filesystem::remove_all(out);
        const std::string command = std::string(PB_BINARY_DIR) + "/tools/pb_bundler --config '" + PB_SOURCE_DIR + "/content/BuildABConfig.json' --root '" +
                                    (dir_.path() / "ABResource").string() + "' --root '" + PB_BINARY_DIR + "/generated/ABResource' --out '" + out.string() +
                                    "' > /dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return out;
    }
    test::TempDir dir_;
};

}  // namespace contenttest
