#pragma once
// The level map's arithmetic, kept apart from the screen so it can be checked on its own: which
// chapter holds a level, which list line shows a chapter, which way a level card opens, and where
// the map scrolls to show a point.
#include "engine/math/Vector.h"

namespace LevelMapMath {

constexpr int OneChapterCount = 30;  // levels per chapter

// The table index of the chapter holding `level`, (level - 1) / 30, clamped into 0..count-1 (the
// stored current level comes from the settings file and may be anything). `clamped` tells whether
// the level lay outside the table. -1 when there are no chapters.
int ChapterIndexOfLevel(int level, int chapterCount, bool* clamped = nullptr);

// The chapter list shows the chapters in reverse table order: line d shows index maxIdx - d.
inline int ListLineOfIndex(int index, int maxIdx) { return maxIdx - index; }

// The card's pivot for a point at local x, so that the card stays on screen: (0.18, 0) at or left
// of -315 (it opens to the right), (0.82, 0) at or right of 220, else (0.5, 0).
engine::Vector2 CardPivot(float pointLocalX);

// The map's vertical normalised position that centres a point at anchored y `pointY` on a screen
// `screenHeight` tall inside a chapter `chapterHeight` tall: (y - screen / 2) / (chapter - screen),
// kept within 0..1; 0 when the chapter is no taller than the screen.
float JumpTarget(float pointY, float screenHeight, float chapterHeight);

}  // namespace LevelMapMath
