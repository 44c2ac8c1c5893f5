#pragma once
// Allocation class of a cached asset or a clone. It only rises: a Temp entry asked for again as
// Persistent becomes Persistent. Temp entries are dropped wholesale when the menu or a level is left.
enum class EAllocType { None = 0, Temp = 1, Persistent = 2 };
