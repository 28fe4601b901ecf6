#pragma once
#include <string>
#include <vector>

#include "EelStyle.h"

namespace gen_eels {

// One frame of a garden eel in its burrow, as SVG text. Frame 1 only peeks out of the sand;
// frame 12 stands at its full height. Every frame has the same canvas and the burrow in the
// same place, so the frames swap without the sand moving.
class EelPicture {
public:
    static constexpr int FRAMES = 12;
    static constexpr int WIDTH = 100;
    // The burrow's middle, from the top.
    static constexpr int BURROW_Y = 240;
    // As much empty canvas below the burrow as the eel has above it: the picture's centre, which
    // is the decoration's place, is the burrow, so an eel left low on the sand still shows.
    static constexpr int HEIGHT = 2 * BURROW_Y;

    static std::string svg(const EelStyle& style, int frame);

private:
    struct Point {
        float x, y;
    };

    // The body's middle line from the head down to the burrow.
    static std::vector<Point> spine(int frame);
    static std::string polyline(const std::vector<Point>& points, float dx);
    static std::string spots(const EelStyle& style, const std::vector<Point>& points);
    static std::string head(const EelStyle& style, Point tip);
};

}  // namespace gen_eels
