/*
 * Pure calculations for the level map that keep no state and turn out-of-range input into a usable
 * result.
 */
#include "screens/LevelMapMath.h"

#include <algorithm>

namespace LevelMapMath {

int ChapterIndexOfLevel(int level, int chapterCount, bool* clamped) {
    if (clamped) *clamped = false;
    if (chapterCount <= 0) return -1;
    // Floor division, so level 0 and below fall before the first chapter rather than into it.
    const long long offset = static_cast<long long>(level) - 1;
    // Level 30 gives 29 / 30 = 0 and level 31 gives 1. Level 0 gives -(30 / 30) = -1, which is
    // then clamped to 0 and reported as clamped.
    long long index = offset >= 0 ? offset / OneChapterCount : -((-offset + OneChapterCount - 1) / OneChapterCount);
    const long long kept = std::clamp<long long>(index, 0, chapterCount - 1);
    if (clamped) *clamped = kept != index;
    return static_cast<int>(kept);
}

engine::Vector2 CardPivot(float x) {
    if (x <= -315.0f) return {0.18f, 0.0f};
    if (x >= 220.0f) return {0.82f, 0.0f};
    return {0.5f, 0.0f};
}

float JumpTarget(float pointY, float screenHeight, float chapterHeight) {
    const float range = chapterHeight - screenHeight;
    // Written as a negation so that a NaN height also ends here.
    if (!(range > 0.0f)) return 0.0f;
    return std::clamp((pointY - screenHeight / 2.0f) / range, 0.0f, 1.0f);
}

}  // namespace LevelMapMath
