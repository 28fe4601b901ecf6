/*
 * Builds each eel frame as one SVG string by gluing text fragments together. The frame number sets
 * a height, the height gives a list of points from head to burrow, and the outline, body, shine,
 * spots and head are all placed from that one list, so they bend together. SVG paints in document
 * order, so the order of concatenation is the stacking order: mound, hole, eel, then the front lip
 * of sand. No state is kept between calls.
 */
#include "EelPicture.h"

#include <cmath>
#include <cstdio>

namespace gen_eels {

namespace {

// The mound and hole in svg() are literal path data drawn around this same point (50, 236), so
// moving these constants alone would pull the eel out of its burrow.
constexpr float HOLE_X = 50;
constexpr float HOLE_Y = 236;
constexpr float SHORTEST = 22;  // what shows of frame 1 above the sand
constexpr float TALLEST = 200;  // frame 12

// One decimal keeps the files small. The decimal mark follows the C locale and must stay a point,
// since a comma separates coordinates in path data.
std::string num(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

}  // namespace

// Expects frame from 1 to FRAMES. Heights rise evenly by 178 / 11, about 16.2 a frame, so frame 1
// gives 22 and 7 points, and frame 12 gives 200 and 51 points.
std::vector<EelPicture::Point> EelPicture::spine(int frame) {
    float length = SHORTEST + (TALLEST - SHORTEST) * static_cast<float>(frame - 1) / (FRAMES - 1);
    std::vector<Point> points;
    // From the head (u = 0) down: a forward hook under the head, then a slow wave whose shape
    // travels with the eel as it slides out.
    for (float u = 0; u <= length + 2; u += 4) {
        // Fades quadratically from 11 at the tip to 2.75 at u = 24 and 0 from u = 48; fmax stops
        // the square from growing again below that.
        float hook = 11 * std::pow(std::fmax(0.0f, 1 - u / 48), 2.0f);
        float wave = 4 * std::sin(u / 34);
        // Reaches 0 at u = length + 2, just under the hole's centre. In frame 1 even the tip is
        // damped: 24 / 30 = 0.8, so it leans 8.8 rather than 11.
        float settle = std::fmin(1.0f, (length + 2 - u) / 30);  // straight into the burrow
        points.push_back({HOLE_X + (hook + wave) * settle, HOLE_Y - length + u});
    }
    return points;
}

std::string EelPicture::polyline(const std::vector<Point>& points, float dx) {
    std::string d;
    for (size_t i = 0; i < points.size(); ++i)
        d += (i == 0 ? "M" : " L") + num(points[i].x + dx) + "," + num(points[i].y);
    return d;
}

std::string EelPicture::spots(const EelStyle& style, const std::vector<Point>& points) {
    std::string out;
    // Along the back, from below the head down to the sand, alternating sides.
    for (size_t i = 6, n = 0; i < points.size(); i += 4, ++n) {
        // Frame 1 has its first candidate at y = 238, past the limit of 230, so it gets no spots;
        // frame 2 gets one, at about 221.8.
        if (points[i].y > HOLE_Y - 6) break;
        float side = n % 2 == 0 ? 4.5f : -4.0f;
        out += "    <circle cx=\"" + num(points[i].x + side) + "\" cy=\"" + num(points[i].y) + "\" r=\"" +
               num(style.spotRadius) + "\" fill=\"" + style.spot + "\"/>\n";
    }
    return out;
}

// Features sit to the right of the tip, the way the hook leans, and later shapes cover earlier
// ones, so the eye's glint must follow the eye.
std::string EelPicture::head(const EelStyle& style, Point tip) {
    float x = tip.x, y = tip.y;
    return "    <ellipse cx=\"" + num(x + 1) + "\" cy=\"" + num(y + 3) +
           "\" rx=\"13.5\" ry=\"12.5\" fill=\"" + style.body + "\" stroke=\"" + style.outline +
           "\" stroke-width=\"3.5\"/>\n" + "    <path d=\"M" + num(x - 3) + "," + num(y + 14) + " C" +
           num(x + 6) + "," + num(y + 16) + " " + num(x + 13) + "," + num(y + 10) + " " + num(x + 14) + "," +
           num(y + 4) + "\" fill=\"none\" stroke=\"" + style.belly +
           "\" stroke-width=\"4\" stroke-linecap=\"round\"/>\n" + "    <ellipse cx=\"" + num(x + 4) +
           "\" cy=\"" + num(y + 1) + "\" rx=\"4.6\" ry=\"5.4\" fill=\"#35405A\"/>\n" + "    <circle cx=\"" +
           num(x + 2.6f) + "\" cy=\"" + num(y - 1.2f) + "\" r=\"1.8\" fill=\"#FFFFFF\"/>\n" +
           "    <path d=\"M" + num(x + 10) + "," + num(y + 7) + " C" + num(x + 12) + "," + num(y + 9) + " " +
           num(x + 14) + "," + num(y + 8.5f) + " " + num(x + 14.5f) + "," + num(y + 6.5f) +
           "\" fill=\"none\" stroke=\"#C24F6E\" stroke-width=\"2\" stroke-linecap=\"round\"/>\n" +
           "    <ellipse cx=\"" + num(x - 2) + "\" cy=\"" + num(y + 8) +
           "\" rx=\"4\" ry=\"2.6\" fill=\"#FF7F9E\" fill-opacity=\"0.4\"/>\n";
}

std::string EelPicture::svg(const EelStyle& style, int frame) {
    std::vector<Point> points = spine(frame);
    std::string body = polyline(points, 0);
    // Starts 12 units below the tip and needs at least three points, which frame 1 already
    // exceeds.
    std::string shine = polyline(std::vector<Point>(points.begin() + 3, points.end()), -4.5f);
    std::string w = std::to_string(WIDTH), h = std::to_string(HEIGHT);
    // The body is stroked twice along the same path, 23 wide and then 16, which leaves a 3.5 rim
    // of outline on each side.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "px\" height=\"" + h + "px\" viewBox=\"0 0 " + w + " " + h +
           "\">\n"
           "  <!-- the mound and the burrow behind the eel -->\n"
           "  <path d=\"M4,248 C14,236 34,229 50,229 C66,229 86,236 96,248 C80,254 20,254 4,248 Z\" "
           "fill=\"#EAD9B0\" "
           "stroke=\"#D2BE8E\" stroke-width=\"3.5\" stroke-linejoin=\"round\"/>\n"
           "  <ellipse cx=\"50\" cy=\"236\" rx=\"15\" ry=\"5\" fill=\"#A8936A\"/>\n"
           "  <g>\n"
           "    <path d=\"" +
           body + "\" fill=\"none\" stroke=\"" + style.outline +
           "\" stroke-width=\"23\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
           "    <path d=\"" +
           body + "\" fill=\"none\" stroke=\"" + style.body +
           "\" stroke-width=\"16\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
           "    <path d=\"" +
           shine + "\" fill=\"none\" stroke=\"" + style.belly +
           "\" stroke-width=\"4\" stroke-opacity=\"0.8\" stroke-linecap=\"round\" "
           "stroke-linejoin=\"round\"/>\n" +
           spots(style, points) + head(style, points.front()) +
           "  </g>\n"
           "  <!-- the front lip of the burrow over the eel's base -->\n"
           "  <path d=\"M35,236 C38,242 62,242 65,236 C74,238 88,242 94.5,247 C80,252.5 20,252.5 5.5,247 "
           "C12,242 26,238 35,236 Z\" fill=\"#EAD9B0\"/>\n"
           "  <path d=\"M35,236.5 C39,241.5 61,241.5 65,236.5\" fill=\"none\" stroke=\"#D2BE8E\" "
           "stroke-width=\"3\" "
           "stroke-linecap=\"round\"/>\n"
           "  <path d=\"M4,248 C20,254 80,254 96,248\" fill=\"none\" stroke=\"#D2BE8E\" stroke-width=\"3.5\" "
           "stroke-linecap=\"round\"/>\n"
           "  <path d=\"M18,244 C30,248 70,248 82,244\" fill=\"none\" stroke=\"#FFFFFF\" "
           "stroke-opacity=\"0.45\" "
           "stroke-width=\"3\" stroke-linecap=\"round\"/>\n"
           "</svg>\n";
}

}  // namespace gen_eels
