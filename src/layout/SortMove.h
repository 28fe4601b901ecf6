#pragma once

// A move of one decoration in the drawing order: to the very front or back, or past the next one
// shown in front or behind.
enum class SortMove { MOST_FRONT, MOST_BACK, FRONT, BACK };
