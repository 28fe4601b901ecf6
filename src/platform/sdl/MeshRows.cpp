/*
 * Turns a grid mesh into one record per screen row, saying which picture row it shows and how far
 * it is stretched sideways. rowsAreLines comes first, because levelLines then reads just the two
 * end vertices of each grid row. The lines it builds run top to bottom, which lets of() step
 * through screen rows and lines together and blend the two lines around each pixel centre.
 */
#include "platform/sdl/MeshRows.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Positions are in pixels, but u and v run 0..1 across the picture: 1e-5 is a hundredth of a pixel
// in a picture 1000 wide.
constexpr float NEAR_PIXELS = 0.05f, NEAR_UV = 1e-5f;

bool near(Vector2 a, Vector2 b, float d) {
    return std::fabs(a.x - b.x) <= d && std::fabs(a.y - b.y) <= d;
}

}  // namespace

bool MeshRows::rowsAreLines(const DrawItem& item) {
    const int columns = item.meshColumns;
    // A row has one vertex more than columns: with 4 columns, 15 vertices make 3 rows and 16 are
    // refused. An empty list passes here and fails levelLines' count of lines.
    if (columns < 2 || item.vertices.size() % static_cast<size_t>(columns + 1) != 0) return false;
    for (size_t start = 0; start < item.vertices.size(); start += static_cast<size_t>(columns + 1)) {
        const DrawItem::Vertex &first = item.vertices[start], &last = item.vertices[start + columns];
        for (int c = 1; c < columns; ++c) {
            // Vertex 1 of 4 columns must lie a quarter of the way along, in position and picture
            // alike, as a Row can only express an even stretch.
            float f = static_cast<float>(c) / static_cast<float>(columns);
            const DrawItem::Vertex& v = item.vertices[start + static_cast<size_t>(c)];
            if (!near(v.position, first.position + (last.position - first.position) * f, NEAR_PIXELS) ||
                !near(v.uv, first.uv + (last.uv - first.uv) * f, NEAR_UV))
                return false;
        }
    }
    return true;
}

// The grid's row lines, top to bottom; false unless each is level and reads one row of the picture.
bool MeshRows::levelLines(const DrawItem& item, std::vector<Line>& lines) {
    if (!rowsAreLines(item)) return false;
    const size_t width = static_cast<size_t>(item.meshColumns) + 1;
    for (size_t start = 0; start < item.vertices.size(); start += width) {
        const DrawItem::Vertex &first = item.vertices[start], &last = item.vertices[start + width - 1];
        if (std::fabs(first.position.y - last.position.y) > NEAR_PIXELS ||
            std::fabs(first.uv.y - last.uv.y) > NEAR_UV)
            return false;
        Line line{first.position.y, first.position.x, last.position.x, first.uv.x, last.uv.x, first.uv.y};
        // A mirrored row reads the picture backwards.
        if (line.right < line.left) line = {line.y, line.right, line.left, line.uRight, line.uLeft, line.v};
        lines.push_back(line);
    }
    if (lines.size() < 2) return false;
    // A grid stored bottom up is reversed; each line keeps its own v, so the picture stays as
    // drawn.
    if (lines.front().y > lines.back().y) std::reverse(lines.begin(), lines.end());
    // Equal heights pass, and between() copes with the zero span; a grid that folds back over
    // itself does not.
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i].y < lines[i - 1].y) return false;
    return true;
}

bool MeshRows::level(const DrawItem& item) {
    std::vector<Line> lines;
    return levelLines(item, lines);
}

std::vector<MeshRows::Row> MeshRows::of(const DrawItem& item, int width, int height) {
    std::vector<Line> lines;
    if (width <= 0 || height <= 0 || !levelLines(item, lines)) return {};
    std::vector<Row> rows;
    // The rows whose pixel centres lie between the first line and the last.
    int top = static_cast<int>(std::ceil(lines.front().y - 0.5f));
    // Exclusive: lines at 10.2 and 12.6 give rows 10 to 12, with centres 10.5 to 12.5.
    int end = static_cast<int>(std::ceil(lines.back().y - 0.5f));
    size_t at = 0;
    for (int y = top; y < end; ++y) {
        float centre = static_cast<float>(y) + 0.5f;
        // Centres only grow, so the search never steps back; it stops while lines[at + 1] still
        // exists.
        while (at + 2 < lines.size() && lines[at + 1].y <= centre)
            ++at;
        rows.push_back(between(lines[at], lines[at + 1], y, height));
    }
    return rows;
}

// Screen row y, whose centre lies between two row lines.
MeshRows::Row MeshRows::between(const Line& a, const Line& b, int y, int height) {
    float span = b.y - a.y;
    float t = span > 0 ? (static_cast<float>(y) + 0.5f - a.y) / span : 0;
    auto mix = [t](float p, float q) { return p + (q - p) * t; };
    // Lines at y 10 and 20 with v 0 and 1 give row 12 a t of 0.25, so row 25 of 100. The clamp
    // below keeps a v of 1 inside the picture.
    int source = static_cast<int>(std::floor(mix(a.v, b.v) * static_cast<float>(height)));
    return {y,
            std::clamp(source, 0, height - 1),
            mix(a.left, b.left),
            mix(a.right, b.right),
            mix(a.uLeft, b.uLeft),
            mix(a.uRight, b.uRight)};
}

}  // namespace platform
