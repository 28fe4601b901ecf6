#include "platform/render/TextMesh.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace platform {

void TextMesh::draw(const Camera& camera, std::vector<DrawItem>& out) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    Vector2 at = camera.worldToScreenPoint(transform().position());
    // A box of no size centred on the object: the painter centres the line on it.
    item.dest = {at.x, at.y, 0, 0};
    item.hAlign = item.vAlign = DrawItem::Align::Center;
    item.fontSize = fontSize * std::fabs(transform().lossyScale().y) * camera.pixelsPerUnit();
    item.color = color;
    item.bold = bold;
    item.text = text;
    out.push_back(std::move(item));
}

}  // namespace platform
