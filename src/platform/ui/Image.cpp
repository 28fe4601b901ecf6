/*
 * Turns an image into at most one draw item: a coloured box when no sprite is named, otherwise a
 * sprite item carrying the path of the resolved file. The path is cached by sprite name, so
 * drawing searches the resources again only after the name changes.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UiNode.h"

namespace platform {

const std::string& Image::spriteFile() {
    if (sprite == resolvedFor_) return file_;
    // Stored before the lookup, so a name that fails is neither searched nor logged again until
    // sprite changes.
    resolvedFor_ = sprite;
    file_.clear();
    if (sprite.empty()) return file_;
    Context& ctx = context();
    if (auto path = ctx.resources().resolve(sprite, {".svg", ""})) {
        file_ = path->string();
    } else {
        ctx.log().warn("sprite not found: " + sprite);
    }
    return file_;
}

void Image::appendTo(DrawList& list, const UiNode& node) {
    if (sprite.empty()) {
        DrawItem item = node.box(DrawItem::Kind::Rect);
        float ppu = node.pixelsPerUnit();
        item.color = drawColor(node.alpha);
        item.cornerRadius = cornerRadius * ppu;
        item.outline = outlineColor;
        // The outline fades with the group and the tint's alpha, but keeps its own hue and ignores
        // the alpha of color.
        item.outline.a *= node.alpha * tint().a;
        item.outlineWidth = outlineWidth * ppu;
        list.items.push_back(item);
        return;
    }
    const std::string& file = spriteFile();
    if (file.empty()) return;
    DrawItem item = node.box(DrawItem::Kind::Sprite);
    if (preserveAspect) fitAspect(item.dest);
    item.file = file;
    item.color = drawColor(node.alpha);
    list.items.push_back(item);
}

void Image::fitAspect(Rect& dest) {
    const Sprite* picture = Sprite::load(context(), sprite);
    if (!picture || picture->size().x <= 0 || picture->size().y <= 0 || dest.height <= 0) return;
    float aspect = picture->size().x / picture->size().y;
    Vector2 centre = dest.center();
    // The tighter side decides. In a 200 x 100 box, aspect 1 gives 100 x 100 and aspect 4 gives
    // 200 x 50.
    float width = std::min(dest.width, dest.height * aspect);
    float height = width / aspect;
    dest = {centre.x - width / 2, centre.y - height / 2, width, height};
}

}  // namespace platform
