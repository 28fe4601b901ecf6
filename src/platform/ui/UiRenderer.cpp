/*
 * Draws the UI in two passes over one node list collected for the frame: first the graphics of
 * each node in list order, then the ring around the button that has key focus. The ring comes last
 * so that no graphic of the UI covers it.
 */
#include "platform/ui/UiRenderer.h"

#include <algorithm>
#include <utility>

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

// The focus ring: a dark line with a light one inside, so it shows on the water and on panels.
constexpr Color RING_OUTER = Color::hex(0x35405A);
constexpr Color RING_INNER = Color::hex(0xFFF3A3);
constexpr float RING_WIDTH = 3;
constexpr float RING_GAP = 4;

void appendRing(DrawList& list, const UiNode& node) {
    float ppu = node.pixelsPerUnit();
    Rect around = node.screenBounds();
    // The dark ring goes in first and the light one over it. At 2 pixels per unit they grow the
    // bounds by (4 + 3) * 2 = 14 and 4 * 2 = 8 pixels a side.
    for (auto [color, grow] :
         {std::pair{RING_OUTER, RING_GAP + RING_WIDTH}, std::pair{RING_INNER, RING_GAP}}) {
        DrawItem ring;
        ring.kind = DrawItem::Kind::Rect;
        float g = grow * ppu;
        ring.dest = {around.x - g, around.y - g, around.width + 2 * g, around.height + 2 * g};
        // A fully transparent fill leaves the button visible inside the outline.
        ring.color = Color(0, 0, 0, 0);
        ring.outline = color;
        ring.outlineWidth = RING_WIDTH * ppu;
        ring.cornerRadius = std::min(ring.dest.width, ring.dest.height) / 4;
        list.items.push_back(ring);
    }
}

}  // namespace

void UiRenderer::append(Context& ctx, DrawList& list) {
    std::vector<UiNode> nodes = UiTree::collect(ctx);
    for (const UiNode& node : nodes) {
        for (Graphic* graphic : node.object->getAll<Graphic>()) {
            if (graphic->isActiveAndEnabled()) graphic->appendTo(list, node);
        }
    }
    Button* focus = ctx.events().keyFocus(nodes);
    for (const UiNode& node : nodes) {
        if (focus && node.object == &focus->object()) appendRing(list, node);
    }
}

}  // namespace platform
