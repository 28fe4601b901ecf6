#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace platform {

// One thing to draw, in screen pixels (origin top left, y down), back to front.
struct DrawItem {
    enum class Kind { Sprite, Rect, Text };
    enum class Align { Start, Center, End };

    // A point of a deformed sprite: where it lands on screen and where it reads the picture
    // (0..1 across the unflipped texture).
    struct Vertex {
        Vector2 position;
        Vector2 uv;
        bool operator==(const Vertex&) const = default;
    };

    Kind kind = Kind::Sprite;
    Rect dest;                  // the unrotated box on screen
    Vector2 pivot{0.5f, 0.5f};  // rotation centre as a fraction of dest
    float rotation = 0;         // degrees, counter-clockwise as seen on screen
    bool flipX = false, flipY = false;
    Color color;
    std::optional<Rect> clip;  // scroll views clip their content

    std::string file;  // Sprite: the SVG file on disk
    // Sprite: a deformed mesh in screen pixels, triangles by index, drawn instead of the box;
    // dest still gives the size the picture is rasterised at. Empty for a plain sprite.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // Sprite: the vertices are a grid of rows of this many columns plus one, row by row, and the
    // indices two triangles per cell; 0 for a mesh of another shape.
    int meshColumns = 0;
    float cornerRadius = 0;     // Rect: rounded corners in pixels
    Color outline{0, 0, 0, 0};  // Rect: outline colour (alpha 0 for none)
    float outlineWidth = 0;

    std::string text;    // Text: UTF-8
    float fontSize = 0;  // pixels
    Align hAlign = Align::Start, vAlign = Align::Start;
    bool bold = false;

    bool operator==(const DrawItem&) const = default;
};

struct DrawList {
    Color clearColor{0, 0, 0, 1};
    Rect viewport;  // the part of the screen the game draws in (pixels); bars outside it
    Color barColor{0, 0, 0, 1};
    std::vector<DrawItem> items;
};

}  // namespace platform
