#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Vector2.h"

namespace platform {

class Context;

// An SVG picture by resource path ("Sprite/fish1"). Its size in world units comes from the
// file's width and height (or viewBox) at 100 pixels per unit; it pivots about its centre.
class Sprite {
public:
    static constexpr float PIXELS_PER_UNIT = 100;

    Sprite(std::string resourcePath, std::string file, Vector2 size);

    // The sprite at a resource path, read once per run; none (and a log line) when missing.
    static const Sprite* load(Context& ctx, const std::string& resourcePath);
    // Width and height in pixels of an SVG document; none when it declares neither.
    static std::optional<Vector2> svgPixelSize(std::string_view svg);

    const std::string& resourcePath() const { return resourcePath_; }
    // The last part of the resource path.
    const std::string& name() const { return name_; }
    // The SVG file on disk.
    const std::string& file() const { return file_; }
    Vector2 size() const { return size_; }
    Vector2 pivot() const { return {0.5f, 0.5f}; }

private:
    std::string resourcePath_;
    std::string name_;
    std::string file_;
    Vector2 size_;
};

}  // namespace platform
