// The shipped tutorial layouts do what the tutorial says about them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "board/LevelData.h"
#include "engine/system/FileSystem.h"
#include "framework/helpers/GameRandom.h"

namespace {

LevelData Shipped(int id) {
    const auto path = std::filesystem::path(PB_SOURCE_DIR) / "content" / "ABResource" / "Config" / "Level" / (std::to_string(id) + ".asset");
    const auto text = engine::fs::ReadFile(path);
    EXPECT_TRUE(text) << path;
    LevelDataResult r = LevelData::FromJson(text.value_or(""), id);
    EXPECT_TRUE(r) << r.Error;
    return r ? *r.Data : LevelData{};
}

// The first fill's colours, in the board's draw order: every empty cell from row 0 columns 0-6 up
// to row 6 (the door holds a normal door) takes a colour draw over AvailableColors unless a
// fixed-colour goblin tile gives its colour, then a delay draw. The hero's, block and boss cells
// are not empty; a later tile on a taken cell is skipped.
std::map<NodeIndex, ETileColor> FirstFill(const LevelData& l, int32_t seed) {
    std::set<NodeIndex> taken{l.PlayerIndex};
    std::map<NodeIndex, ETileColor> fixed;
    for (const TileData& t : l.TileList) {
        if (taken.count(t.Index) || fixed.count(t.Index)) continue;
        if (t.Type == ETileType::Block || t.Type == ETileType::Boss) taken.insert(t.Index);
        else if (t.Type == ETileType::Goblin && !t.IsRandomColor) fixed[t.Index] = t.Color;
    }
    GameRandom random(seed);
    std::map<NodeIndex, ETileColor> board;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) {
            const NodeIndex at{x, y};
            if (taken.count(at)) continue;
            board[at] = fixed.count(at) ? fixed[at] : l.AvailableColors[random.Next(0, static_cast<int32_t>(l.AvailableColors.size()))];
            random.Next(0, 20);
        }
    return board;
}

// Cells of `color` joined to `from` through that colour, diagonals counting.
std::set<NodeIndex> Joined(const std::map<NodeIndex, ETileColor>& board, NodeIndex from, ETileColor color) {
    std::set<NodeIndex> seen;
    std::vector<NodeIndex> todo{from};
    while (!todo.empty()) {
        const NodeIndex at = todo.back();
        todo.pop_back();
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                const NodeIndex n{at.x + dx, at.y + dy};
                auto it = board.find(n);
                if (it != board.end() && it->second == color && seen.insert(n).second) todo.push_back(n);
            }
    }
    return seen;
}

}  // namespace

TEST(ShippedLevels, TutorialJoinsSevenGreenGoblinsToTheHero) {
    const LevelData l = Shipped(1);
    EXPECT_EQ(l.GoalType, EGoalType::Goblin);
    EXPECT_EQ(l.GoalCount, 35);
    EXPECT_EQ(l.DoorType, EDoorType::Normal);
    EXPECT_EQ(l.MaxAngryGoblin, 0);
    EXPECT_TRUE(l.DynamicBossList.empty());
    for (const TileData& t : l.TileList) EXPECT_NE(t.Type, ETileType::Boss);
    EXPECT_EQ(Joined(FirstFill(l, 1), l.PlayerIndex, ETileColor::Color4).size(), 7u);
    // The fixed tiles hold the seven at any hour's seed.
    for (int32_t seed : {1, 10001, 230001, 1000001}) EXPECT_EQ(Joined(FirstFill(l, seed), l.PlayerIndex, ETileColor::Color4).size(), 7u) << seed;
}

TEST(ShippedLevels, SecondLevelLeadsThreeGoblinsToTheStone) {
    const LevelData l = Shipped(2);
    const TileData* stone = nullptr;
    std::vector<const TileData*> chain;
    for (const TileData& t : l.TileList) {
        if (t.Index == NodeIndex(4, 0)) stone = &t;
        if (t.Type == ETileType::Goblin && !t.IsRandomColor) chain.push_back(&t);
    }
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->Type, ETileType::Block);
    EXPECT_EQ(stone->StuffingID, 13u);  // the 3-point stone
    const auto near = [](NodeIndex a, NodeIndex b) { return a != b && std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; };
    EXPECT_TRUE(near(l.PlayerIndex, {2, 2}));
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0]->Index, NodeIndex(2, 2));
    EXPECT_TRUE(near(chain[0]->Index, chain[1]->Index));
    EXPECT_TRUE(near(chain[1]->Index, chain[2]->Index));
    EXPECT_TRUE(near(chain[2]->Index, {4, 0}));
    EXPECT_EQ(chain[0]->Color, chain[1]->Color);
    EXPECT_EQ(chain[1]->Color, chain[2]->Color);
}

TEST(ShippedLevels, AngerSettingsAgree) {
    for (int id = 1; id <= 90; ++id) {
        const LevelData l = Shipped(id);
        EXPECT_EQ(l.InitAngryGoblin, l.IncAngryGoblin) << id;
        if (id <= 3) EXPECT_EQ(l.MaxAngryGoblin, 0) << id;
    }
}
