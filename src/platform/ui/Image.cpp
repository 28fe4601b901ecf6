#include "platform/ui/Image.h"

#include "platform/core/Context.h"
#include "platform/ui/UiNode.h"

namespace platform {

const std::string& Image::spriteFile() {
    if (sprite == resolvedFor_) return file_;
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
        item.outline.a *= node.alpha * tint().a;
        item.outlineWidth = outlineWidth * ppu;
        list.items.push_back(item);
        return;
    }
    const std::string& file = spriteFile();
    if (file.empty()) return;
    DrawItem item = node.box(DrawItem::Kind::Sprite);
    item.file = file;
    item.color = drawColor(node.alpha);
    list.items.push_back(item);
}

}  // namespace platform
