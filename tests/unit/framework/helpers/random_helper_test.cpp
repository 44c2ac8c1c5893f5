/*
 * Checks seeding, shuffling and weighted picking in RandomHelper. Results are compared through the
 * ids of small weighted items, where an id is the item's position in the input. Exact expectations
 * are used where weights leave no choice; elsewhere draws are counted over many rounds and held to
 * loose bounds. The seed source is shared static state, so the fixture puts it back after each
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <memory>

#include "engine/core/Random.h"
#include "framework/helpers/RandomHelper.h"

using namespace Extend::RandomTool;

namespace {

// Weight is inherited from IRandomObject, so it is assigned in the constructor body; an
// initialiser list can only name the class's own members and bases.
struct Item : IRandomObject {
    explicit Item(int id, int weight) : id(id) { Weight = weight; }
    int id;
};

std::vector<Item> Items(std::initializer_list<int> weights) {
    std::vector<Item> out;
    int id = 0;
    for (int w : weights) out.emplace_back(id++, w);
    return out;
}

std::vector<int> Ids(const std::vector<Item>& items) {
    std::vector<int> ids;
    for (auto& i : items) ids.push_back(i.id);
    return ids;
}

class RandomHelperTest : public ::testing::Test {
protected:
    // A fixed engine state makes draws that do not go through a test's own seed source repeat from
    // run to run.
    void SetUp() override { engine::Random::InitState(2024); }
    void TearDown() override { RandomHelper::SetSeedSource(nullptr); }
};

}  // namespace

TEST_F(RandomHelperTest, SeedComesFromTheSourceAndVaries) {
    RandomHelper::SetSeedSource([] { return 42; });
    EXPECT_EQ(RandomHelper::GetRandomSeed(), 42);
    RandomHelper::SetSeedSource(nullptr);
    std::set<int32_t> seeds;
    for (int i = 0; i < 8; ++i) seeds.insert(RandomHelper::GetRandomSeed());
    // At least 7 of the 8 seeds must differ, which tolerates one chance repeat.
    EXPECT_GT(seeds.size(), 6u);
}

TEST_F(RandomHelperTest, ShuffleIsAPermutationAndVariesWithTheSeed) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    EXPECT_TRUE(RandomHelper::GetRandomList(std::vector<int>{}).empty());
    std::set<std::vector<int>> orders;
    for (int seed = 0; seed < 10; ++seed) {
        RandomHelper::SetSeedSource([seed] { return seed; });
        auto shuffled = RandomHelper::GetRandomList(list);
        EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), list.begin(), list.end()));
        // The source returns the same number for both calls, so the second shuffle starts from the
        // same seed as the first.
        EXPECT_EQ(shuffled, RandomHelper::GetRandomList(list)) << "the same seed gives the same order";
        orders.insert(shuffled);
    }
    EXPECT_GT(orders.size(), 5u);
}

TEST_F(RandomHelperTest, WeightedPickOfCount) {
    auto items = Items({1, 1, 1, 1000});
    EXPECT_EQ(Ids(RandomHelper::GetRandomList(items, 4)), (std::vector<int>{0, 1, 2, 3})) << "all: the list as it is";
    // A count of 0 does not give an empty list: like a count equal to the size, it returns the
    // input in its order.
    EXPECT_EQ(Ids(RandomHelper::GetRandomList(items, 0)), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(RandomHelper::GetRandomList(std::vector<Item>{}, 2).empty());
    int heavyFirst = 0;
    for (int seed = 0; seed < 50; ++seed) {
        RandomHelper::SetSeedSource([seed] { return seed; });
        auto two = Ids(RandomHelper::GetRandomList(items, 2));
        ASSERT_EQ(two.size(), 2u);
        EXPECT_NE(two[0], two[1]) << "distinct items";
        if (two[0] == 3) ++heavyFirst;
    }
    // Item 3 holds 1000 of the total weight 1003, so it should lead nearly all 50 picks; 40 leaves
    // ample room for chance.
    EXPECT_GT(heavyFirst, 40);
    auto zeros = Items({0, 0, 0});
    EXPECT_EQ(RandomHelper::GetRandomList(zeros, 1).size(), 1u) << "all-zero weights still pick";
}

TEST_F(RandomHelperTest, WeightedSingleDraw) {
    EXPECT_FALSE(RandomHelper::GetRandomOne_TrueRatio(std::vector<Item>{})) << "empty list: nothing";
    EXPECT_EQ(RandomHelper::GetRandomOne_TrueRatio(Items({0, 0, 0}))->id, 2) << "all zero: the last";
    std::map<int, int> counts;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomHelper::GetRandomOne_TrueRatio(Items({0, 5, 0}))->id, 1);
        ++counts[RandomHelper::GetRandomOne_TrueRatio(Items({1, 3}))->id];
    }
    // Of 200 draws about 150 should give id 1 and 50 id 0. Asking for double instead of triple,
    // and for more than 20, keeps chance from failing the test.
    EXPECT_GT(counts[1], counts[0] * 2) << "three times the weight, about three times as often";
    EXPECT_GT(counts[0], 20);

    // Lists of pointers work the same.
    auto a = std::make_shared<Item>(7, 0);
    auto b = std::make_shared<Item>(8, 4);
    // The outer star unwraps the result and yields a shared_ptr, whose arrow then reaches the
    // item. Item 7 has weight 0, so 8 is certain.
    EXPECT_EQ((*RandomHelper::GetRandomOne_TrueRatio(std::vector<std::shared_ptr<Item>>{a, b}))->id, 8);
}

TEST_F(RandomHelperTest, WeightedReorderKeepsZeroWeightsBehind) {
    int heavyFirst = 0;
    for (int i = 0; i < 50; ++i) {
        auto out = Ids(RandomHelper::GetRandomList_TrueRatio(Items({0, 4, 0, 2, 0, 1})));
        ASSERT_EQ(out.size(), 6u);
        std::vector<int> front(out.begin(), out.begin() + 3);
        // Ids 1, 3 and 5 carry the weights 4, 2 and 1. Their order among themselves is random, so
        // they are sorted before the comparison.
        std::sort(front.begin(), front.end());
        EXPECT_EQ(front, (std::vector<int>{1, 3, 5})) << "zero weights stay behind";
        if (out[0] == 1) ++heavyFirst;
    }
    EXPECT_GT(heavyFirst, 15) << "weight 4 of 7 leads about four times in seven";
    EXPECT_EQ(Ids(RandomHelper::GetRandomList_TrueRatio(Items({0, 0, 0}))), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(RandomHelper::GetRandomList_TrueRatio(std::vector<Item>{}).empty());
    EXPECT_EQ(Ids(RandomHelper::GetRandomList_TrueRatio(Items({-3, 2}))), (std::vector<int>{1, 0})) << "negative counts as 0";
}
