/*
 * Supplies random seeds and shuffles by sorting indices on random scores. An installed SeedSource
 * decides every seed; otherwise the bytes come from the engine's secure source, or from
 * std::random_device if that fails. Each shuffle seeds a new generator, so a constant source
 * repeats the same order for lists of equal length.
 */
#include "framework/helpers/RandomHelper.h"

#include <random>

#include "engine/system/Crypto.h"

namespace Extend::RandomTool {

namespace {
RandomHelper::SeedSource& Source() {
    static RandomHelper::SeedSource source;
    return source;
}
}  // namespace

int32_t RandomHelper::GetRandomSeed() {
    if (Source()) return Source()();
    unsigned char b[4];
    if (!engine::crypto::SecureRandomBytes(b, sizeof b)) {
        std::random_device rd;
        const uint32_t v = rd();
        // Split low byte first, so the assembly below gives back the same number.
        for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
    }
    const uint32_t v = uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
    return static_cast<int32_t>(v);
}

void RandomHelper::SetSeedSource(SeedSource source) { Source() = std::move(source); }

std::vector<int> RandomHelper::GetRandomList(const std::vector<int>& list) {
    if (list.empty()) return list;
    const int64_t n = static_cast<int64_t>(list.size());
    std::mt19937 gen(static_cast<uint32_t>(GetRandomSeed()));
    // With n = 3 the draw is 0 to 5 and the scores 2 to 7, so ties can happen.
    std::uniform_int_distribution<int64_t> draw(0, 2 * n - 1);
    std::vector<std::pair<int, int64_t>> scores;
    scores.reserve(list.size());
    for (int i = 0; i < static_cast<int>(n); ++i) scores.emplace_back(i, draw(gen) + 2);
    SortByScore(scores);
    std::vector<int> out;
    out.reserve(list.size());
    for (auto& s : scores) out.push_back(list[static_cast<size_t>(s.first)]);
    return out;
}

void RandomHelper::SortByScore(std::vector<std::pair<int, int64_t>>& scores) {
    // Stable, so items with equal scores keep their list order.
    std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
}

}  // namespace Extend::RandomTool
