#pragma once
// What a new player's first session (tests/e2e/walkthrough/new_player.txt at seed 1, 10:00)
// sends to the publisher SDK, read from the data directory's sdk-calls.jsonl: level 1's start
// from the guide, the in-level
// tutorial's steps, each main-line guide's shown steps and its finish in order, the level
// events, the chest, task and forge events, materials gained and spent, and no weapon use while
// the freshly forged weapon is being equipped. The walkthrough's test runs the session once and
// checks this too (one run of the walk is long).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunApp.h"

namespace sdkcalls {

// One "call" line: its method and its arguments.
struct Call {
    std::string method;
    nlohmann::json args;
};

inline std::vector<Call> ReadCalls(const std::filesystem::path& log) {
    std::vector<Call> calls;
    std::istringstream in(test::Slurp(log));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << line;
        if (j.is_discarded() || j.value("dir", std::string()) != "call") continue;
        calls.push_back({j.value("method", std::string()), j.value("args", nlohmann::json::array())});
    }
    return calls;
}

// Positions of the calls of `method` with exactly `args`.
inline std::vector<size_t> Find(const std::vector<Call>& calls, const std::string& method, const nlohmann::json& args) {
    std::vector<size_t> at;
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].method == method && calls[i].args == args) at.push_back(i);
    return at;
}

inline size_t CountMethod(const std::vector<Call>& calls, const std::string& method) {
    return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const Call& c) { return c.method == method; }));
}

inline void ExpectNewPlayerSdkCalls(const std::filesystem::path& log) {
    const std::vector<Call> calls = ReadCalls(log);
    ASSERT_FALSE(calls.empty()) << log;
    const auto expectOnce = [&](const std::string& method, const nlohmann::json& args) {
        EXPECT_EQ(Find(calls, method, args).size(), 1u) << method << " " << args.dump();
    };
    const auto expectSome = [&](const std::string& method, const nlohmann::json& args) {
        EXPECT_FALSE(Find(calls, method, args).empty()) << method << " " << args.dump();
    };
    // The in-level tutorial's marked steps (first launch only).
    for (int step = 1; step <= 8; ++step) expectSome("CustomEventMap", {"Guide", "Guide", "GuideLv1_" + std::to_string(step)});
    expectSome("CustomEventMap", {"Guide", "Guide", "GuideLv2_1"});
    // Each main-line guide finishes once, in order.
    const std::vector<std::string> guides = {"GuideLineLevel1", "GuideLineLevel2",         "GuideLineTask",
                                             "GuideLineChest",  "GuideLineLevel_A_Chest",  "GuideLineSmithy",
                                             "GuideLineLevel_A_Smithy", "GuideLineSmithyWeapon", "GuideLineUseWeapon"};
    std::vector<size_t> finishes;
    for (const std::string& g : guides) {
        const auto at = Find(calls, "CustomEventMap", {"GuideFinish", g, "1"});
        EXPECT_EQ(at.size(), 1u) << g;
        if (!at.empty()) finishes.push_back(at.front());
    }
    EXPECT_TRUE(std::is_sorted(finishes.begin(), finishes.end()));
    for (int step = 0; step <= 3; ++step) expectSome("CustomEventMap", {"GuideShow", "GuideLineTask", std::to_string(step)});
    // The guide sends the new player into level 1: a start from the level map, the first time.
    expectOnce("startLevel", {"1", "lvpage_start"});
    expectOnce("CustomEventMap", {"level_Analytics", "level", "level_1_start_1"});
    // Levels 1 to 4 won, level 2 started from the settlement's Next, level 1 won the first time.
    for (int level = 1; level <= 4; ++level) expectSome("finishLevel", {std::to_string(level)});
    expectOnce("startLevel", {"2", "success_next"});
    expectOnce("CustomEventMap", {"level_Analytics", "level", "level_1_success_1"});
    expectOnce("CustomEventMap", {"Box", "BoxOpen", "999"});
    expectOnce("CustomEventMap", {"Task", "TaskGetAward", "99"});
    expectOnce("CustomEventMap", {"Weapon", "WeaponBuild", "101"});
    EXPECT_GT(CountMethod(calls, "customEventValue"), 0u);
    bool gained = false, spent = false;
    for (const Call& c : calls)
        if (c.method == "customEventValue" && c.args.size() == 3 && c.args[0].is_string()) {
            gained = gained || c.args[0] == "propsGet";
            spent = spent || c.args[0] == "propUse";
        }
    EXPECT_TRUE(gained);
    EXPECT_TRUE(spent);
    // Equipping the forged weapon uses none: no weapon use between those two guides' finishes.
    const auto smithy = Find(calls, "CustomEventMap", {"GuideFinish", "GuideLineSmithyWeapon", "1"});
    const auto use = Find(calls, "CustomEventMap", {"GuideFinish", "GuideLineUseWeapon", "1"});
    if (!smithy.empty() && !use.empty())
        for (size_t i = smithy.front(); i < use.front(); ++i)
            EXPECT_FALSE(calls[i].method == "CustomEventMap" && !calls[i].args.empty() && calls[i].args[0] == "WeaponUse")
                << "at call " << i << ": " << calls[i].args.dump();
}

}  // namespace sdkcalls
