/*
 * Draws a label as one text item or, while it has a caret or a composition, as separate pieces
 * laid side by side. The node's box supplies the shared geometry, colour and font settings;
 * appendEditing() measures the runs and cuts its pieces from that box. Drawing works in scaled
 * sizes, while preferredHeight() converts its result back to canvas units.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiStyle.h"

namespace platform {

namespace {

// Where a run of the given width starts inside [start, start + room).
float alignedStart(DrawItem::Align align, float start, float room, float width) {
    // With start 10, room 200 and width 50 the results are 10, 85 and 160. A centred run wider
    // than the room sticks out equally on both sides.
    switch (align) {
        case DrawItem::Align::Start:
            return start;
        case DrawItem::Align::Center:
            return start + (room - width) / 2;
        case DrawItem::Align::End:
            return start + room - width;
    }
    return start;
}

// A horizontal piece of a box that keeps turning about the box's own centre of rotation.
DrawItem piece(const DrawItem& box, DrawItem::Kind kind, Rect dest) {
    DrawItem item = box;
    item.kind = kind;
    // The pivot is a fraction of the item's own box, so it is recomputed to keep the same centre.
    // For a box from 0 to 200 with pivot 0.5, a piece at 120 of width 40 gets (100 - 120) / 40 =
    // -0.5; values outside 0 to 1 are normal here.
    Vector2 centre{box.dest.x + box.pivot.x * box.dest.width, box.dest.y + box.pivot.y * box.dest.height};
    item.dest = dest;
    item.pivot = {dest.width > 0 ? (centre.x - dest.x) / dest.width : 0.5f,
                  dest.height > 0 ? (centre.y - dest.y) / dest.height : 0.5f};
    // The caller has already worked out the horizontal position, so aligning or wrapping again
    // would shift the run. Vertical alignment stays as the box has it.
    item.hAlign = DrawItem::Align::Start;
    item.wrap = false;
    return item;
}

}  // namespace

Text::Text() : compositionColor(UiStyle::COMPOSITION) {
    color = UiStyle::TEXT;
    // Keeps a label from taking the pointer's hit from the control it lies on.
    raycastTarget = false;
}

float Text::preferredHeight(float width, float pixelsPerUnit) const {
    if (pixelsPerUnit <= 0) return 0;
    // Measured at the scaled font size with the width scaled alike, so line breaks match that
    // size; a width of 0 stands for no wrapping.
    Vector2 size = context().backend().measureText(text, fontSize * pixelsPerUnit,
                                                   wrap ? width * pixelsPerUnit : 0, bold);
    return size.y / pixelsPerUnit;
}

void Text::appendTo(DrawList& list, const UiNode& node) {
    DrawItem box = node.box(DrawItem::Kind::Text);
    box.color = drawColor(node.alpha);
    // A mirrored node has a negative scale, and a font size must stay positive.
    box.fontSize = fontSize * std::fabs(node.scale.y);
    box.hAlign = hAlign;
    box.vAlign = vAlign;
    box.wrap = wrap;
    box.bold = bold;
    if (composition.empty() && !caret) {
        box.text = text;
        list.items.push_back(box);
        return;
    }
    appendEditing(list, box, node.alpha);
}

void Text::appendEditing(DrawList& list, const DrawItem& box, float groupAlpha) {
    Backend& backend = context().backend();
    // Both runs are measured without a wrap width: while editing, the text is laid out on a single
    // row even if wrap is set.
    Vector2 typed = backend.measureText(text, box.fontSize, 0, bold);
    Vector2 composing =
        composition.empty() ? Vector2{} : backend.measureText(composition, box.fontSize, 0, bold);
    float lineHeight = std::max(typed.y, composing.y);
    // At font size 28 the caret is 2 wide; at 14 and below it stays 1. Its width counts in the
    // total, so centred or end-aligned text makes room for it.
    float caretWidth = caret ? std::max(1.0f, box.fontSize / 14) : 0;
    float x = alignedStart(hAlign, box.dest.x, box.dest.width, typed.x + composing.x + caretWidth);
    // Used only by the underline and the caret. The text pieces keep the full box height and are
    // placed by vAlign.
    float top = alignedStart(vAlign, box.dest.y, box.dest.height, lineHeight);

    DrawItem typedItem = piece(box, DrawItem::Kind::Text, {x, box.dest.y, typed.x, box.dest.height});
    typedItem.text = text;
    list.items.push_back(typedItem);
    // x moves on past each run, so the composition follows the typed text and the caret ends up
    // behind both.
    x += typed.x;
    if (!composition.empty()) {
        DrawItem composingItem =
            piece(box, DrawItem::Kind::Text, {x, box.dest.y, composing.x, box.dest.height});
        composingItem.text = composition;
        composingItem.color = compositionColor;
        // compositionColor replaces the box's colour, which already held the group's opacity, so
        // that has to be applied again.
        composingItem.color.a *= groupAlpha;
        list.items.push_back(composingItem);
        float thickness = std::max(1.0f, box.fontSize / 16);
        // The underline's far edge lies at 92% of the line height, so a thicker line grows back
        // towards the letters.
        DrawItem underline = piece(box, DrawItem::Kind::Rect,
                                   {x, top + lineHeight * 0.92f - thickness, composing.x, thickness});
        underline.color = composingItem.color;
        list.items.push_back(underline);
        x += composing.x;
    }
    if (caret) {
        // Takes the text colour from the box and covers the middle 80% of the line height.
        DrawItem bar =
            piece(box, DrawItem::Kind::Rect, {x, top + lineHeight * 0.1f, caretWidth, lineHeight * 0.8f});
        list.items.push_back(bar);
    }
}

}  // namespace platform
