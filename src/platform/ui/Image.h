#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

// A sprite stretched over the rectangle, or a plain panel in its colour with optional rounded
// corners and outline.
class Image : public Graphic {
public:
    std::string sprite;      // resource path of an SVG file ("Sprite/shell"); empty: a plain panel
    float cornerRadius = 0;  // canvas units
    Color outlineColor = Color::clear();
    float outlineWidth = 0;  // canvas units
    // The sprite keeps its own proportions, as large as fits and centred in the rectangle.
    bool preserveAspect = false;

    // The sprite's file on disk; empty when unset or missing (a missing one is logged once).
    const std::string& spriteFile();

    void appendTo(DrawList& list, const UiNode& node) override;

private:
    void fitAspect(Rect& dest);

    std::string resolvedFor_;
    std::string file_;
};

}  // namespace platform
