/*
 * Pins GameRandom's exact output for seed 1, then checks its bounds: the lower end can be drawn,
 * the upper cannot, and equal seeds give equal sequences. Generators are built from explicit
 * seeds, so neither test depends on the other's draws.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/helpers/GameRandom.h"

// The first draws of seed 1 are fixed for every toolchain: pinned boards rely on them.
TEST(GameRandom, SeedOnePinned) {
    GameRandom delays(1);
    std::vector<int32_t> got;
    for (int i = 0; i < 8; ++i) got.push_back(delays.Next(0, 20));
    EXPECT_EQ(got, (std::vector<int32_t>{8, 19, 14, 18, 0, 2, 6, 19}));

    // Same draws as above on a smaller range: the first, 895547922 of 2^31, is about 0.417, so
    // times 20 it gives 8 and times 4 it gives 1.
    GameRandom colours(1);
    got.clear();
    for (int i = 0; i < 8; ++i) got.push_back(colours.Next(0, 4));
    EXPECT_EQ(got, (std::vector<int32_t>{1, 3, 2, 3, 0, 0, 1, 3}));

    GameRandom mixed(1);
    EXPECT_EQ(mixed.Next(), 895547922);
    EXPECT_EQ(mixed.Next(-5, 5), 4);
    EXPECT_DOUBLE_EQ(mixed.NextDouble(), 0.7203244934421581);
}

TEST(GameRandom, RangesAndEmptyRanges) {
    GameRandom r(7);
    EXPECT_EQ(r.Next(5, 5), 5);
    EXPECT_EQ(r.Next(5, 2), 5);
    EXPECT_EQ(r.Next(0), 0);
    EXPECT_EQ(r.Next(-3), 0);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const int32_t v = r.Next(-1, 2);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 2);
        ++seen[v + 1];
        const double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        // This width, 4294967295, does not fit in int32_t, so the range has to be computed in a
        // wider type.
        const int32_t wide = r.Next(INT32_MIN, INT32_MAX);
        ASSERT_LT(wide, INT32_MAX);
    }
    for (int n : seen) EXPECT_GT(n, 800);  // each of the three about 1000 times
    GameRandom a(99), b(99);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Next(0, 1000), b.Next(0, 1000));
}
