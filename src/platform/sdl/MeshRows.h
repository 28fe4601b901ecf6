#pragma once
#include <vector>

#include "platform/backend/DrawList.h"

namespace platform {

// A deformed sprite whose grid keeps every row level and straight, as a sway or a wobble of an
// unturned sprite does: each row of screen pixels then shows one row of the picture, moved and
// stretched sideways, and can be copied as such instead of filled triangle by triangle.
class MeshRows {
public:
    // One row of screen pixels: the pixels whose centres lie from left to right show the
    // picture's row `source`, read from uLeft to uRight (0..1 across the picture).
    struct Row {
        int y;
        int source;
        float left, right;
        float uLeft, uRight;
    };

    // Whether every row of a grid mesh lies evenly along a line (points and picture alike).
    static bool rowsAreLines(const DrawItem& item);
    // Whether the item is a grid mesh whose rows are all level lines.
    static bool level(const DrawItem& item);
    // The screen rows of the item's grid for a picture of width x height pixels, top to bottom;
    // empty when the mesh is not such a grid or one of its rows is not level.
    static std::vector<Row> of(const DrawItem& item, int width, int height);

private:
    struct Line {
        float y, left, right, uLeft, uRight, v;
    };
    static bool levelLines(const DrawItem& item, std::vector<Line>& lines);
    static Row between(const Line& a, const Line& b, int y, int height);
};

}  // namespace platform
