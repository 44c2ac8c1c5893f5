#pragma once
// Shuffles and weighted draws over lists. Items carry their weight in IRandomObject::Weight; a list
// may hold the items themselves or pointers to them (raw or smart). A negative weight counts as 0.
//
// The shuffle and the weighted pick seed a generator of their own from GetRandomSeed (the
// operating system's cryptographic source unless a test installs another); the weighted reorder
// and the weighted single draw use the engine's shared generator (engine::Random).
#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

namespace Extend::RandomTool {

class IRandomObject {
public:
    virtual ~IRandomObject() = default;
    int32_t Weight = 0;
};

class RandomHelper {
public:
    using SeedSource = std::function<int32_t()>;

    // Four bytes of the seed source read as a little-endian number.
    static int32_t GetRandomSeed();
    // Replaces the seed source (tests); nullptr restores the operating system's source.
    static void SetSeedSource(SeedSource source);

    // A shuffled copy: each item scores a random number in [2, 2n + 1] and the items are listed by
    // score, highest first. An empty list comes back as it is.
    static std::vector<int> GetRandomList(const std::vector<int>& list);

    // `count` distinct items drawn with weight: each item scores Weight + a random number in
    // [1, total] (total = the sum of Weight + 1) and the `count` best are returned, best first.
    // With `count` 0 or less, or at least the list's length, the list comes back as it is.
    template <class T>
    static std::vector<T> GetRandomList(const std::vector<T>& list, int count) {
        const int n = static_cast<int>(list.size());
        if (count <= 0 || count >= n) return list;
        int64_t total = 0;
        for (const auto& item : list) total += WeightOf(item) + 1;
        std::mt19937 gen(static_cast<uint32_t>(GetRandomSeed()));
        std::uniform_int_distribution<int64_t> draw(0, total - 1);
        std::vector<std::pair<int, int64_t>> scores;
        scores.reserve(list.size());
        for (int i = 0; i < n; ++i) scores.emplace_back(i, WeightOf(list[i]) + draw(gen) + 1);
        SortByScore(scores);
        std::vector<T> out;
        out.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) out.push_back(list[static_cast<size_t>(scores[static_cast<size_t>(i)].first)]);
        return out;
    }

    // All items reordered by successive weighted draws without replacement. Items of weight 0 are
    // never drawn while others remain: they end up behind all the others.
    template <class T>
    static std::vector<T> GetRandomList_TrueRatio(const std::vector<T>& list) {
        std::vector<T> out = list;
        int64_t sum = 0;
        for (const auto& item : out) sum += WeightOf(item);
        for (size_t p = 0; p < out.size() && sum > 0; ++p) {
            const size_t picked = Pick(out, p, sum);
            if (picked != p) std::swap(out[p], out[picked]);
            sum -= WeightOf(out[p]);
        }
        return out;
    }

    // One item drawn with weight; the last item when every weight is 0; nothing for an empty list.
    template <class T>
    static std::optional<T> GetRandomOne_TrueRatio(const std::vector<T>& list) {
        if (list.empty()) return std::nullopt;
        int64_t sum = 0;
        for (const auto& item : list) sum += WeightOf(item);
        if (sum <= 0) return list.back();
        return list[Pick(list, 0, sum)];
    }

private:
    template <class T>
    static int64_t WeightOf(const T& item) {
        if constexpr (requires { item->Weight; }) {
            static_assert(std::is_base_of_v<IRandomObject, std::remove_cvref_t<decltype(*item)>>);
            return item ? std::max<int32_t>(item->Weight, 0) : 0;
        } else {
            static_assert(std::is_base_of_v<IRandomObject, T>);
            return std::max<int32_t>(item.Weight, 0);
        }
    }

    // Draws r in [0, sum) from the engine's generator and walks the items from `from` on,
    // subtracting weights, to the first whose weight is above what is left of r.
    template <class T>
    static size_t Pick(const std::vector<T>& items, size_t from, int64_t sum) {
        int64_t r = engine::Random::Range(0, static_cast<int>(std::min<int64_t>(sum, INT_MAX)));
        size_t last = from;
        for (size_t i = from; i < items.size(); ++i) {
            const int64_t w = WeightOf(items[i]);
            if (w > 0) last = i;
            if (w > r) return i;
            r -= w;
        }
        return last;  // unreachable while r < sum; keeps rounding of huge sums safe
    }

    static void SortByScore(std::vector<std::pair<int, int64_t>>& scores);
};

}  // namespace Extend::RandomTool
