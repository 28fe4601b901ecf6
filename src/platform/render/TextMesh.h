#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Drawable.h"

namespace platform {

// A line of text in the world, centred on its object and drawn with the sprites by sorting
// layer and order: a tag that travels with a creature.
class TextMesh : public Drawable {
public:
    std::string text;
    float fontSize = 0.3f;  // world units, before the object's scale
    Color color = Color::white();
    bool bold = true;

    void draw(const Camera& camera, std::vector<DrawItem>& out) const override;
};

}  // namespace platform
