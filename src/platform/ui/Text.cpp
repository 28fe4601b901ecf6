/*
 * Draws a label in one of two ways. Normally appendTo() has TextFitter wrap, shrink and cut the
 * text through fitted() and adds a single item. With a composition, a caret or a selection it goes
 * to appendEditing(), which skips the fitter and places separate pieces side by side at the full
 * font size. fit() keeps its last result in a slot, one for layout and one for drawing, so the two
 * do not push each other out.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/ui/UiNode.h"
#include "platform/ui/UiStyle.h"

namespace platform {

namespace {

// Where a run of the given width starts inside [start, start + room).
float alignedStart(DrawItem::Align align, float start, float room, float width) {
    // A run may be wider than the room: with room 200 and width 260, End starts 60 before the box,
    // so the run's end stays at the box's edge.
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
    Vector2 centre{box.dest.x + box.pivot.x * box.dest.width, box.dest.y + box.pivot.y * box.dest.height};
    item.dest = dest;
    // The pivot may fall outside 0..1: in a box 200 wide turning about 100, a piece at 0 that is
    // 50 wide gets pivot 2. An empty piece takes 0.5 to avoid dividing by zero.
    item.pivot = {dest.width > 0 ? (centre.x - dest.x) / dest.width : 0.5f,
                  dest.height > 0 ? (centre.y - dest.y) / dest.height : 0.5f};
    item.hAlign = DrawItem::Align::Start;
    return item;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        // Compares addresses, so the break is kept between equal lines and after an empty first
        // one.
        if (&line != &lines.front()) out += '\n';
        out += line;
    }
    return out;
}

// Leaves out the text, which fit() compares itself, as it does bold. A new request field that
// affects the result must be compared here too, or fit() returns a stale setting.
bool sameRequest(const TextFitter::Request& a, const TextFitter::Request& b) {
    return a.width == b.width && a.height == b.height && a.fontSize == b.fontSize &&
           a.minScale == b.minScale && a.wrap == b.wrap && a.balance == b.balance && a.ellipsis == b.ellipsis;
}

// Boxes come from layouts in fractions of pixels; a text that fills one exactly still fits.
constexpr float SLACK = 0.5f;

}  // namespace

Text::Text() : compositionColor(UiStyle::COMPOSITION) {
    color = UiStyle::TEXT;
    raycastTarget = false;
}

float Text::preferredHeight(float width, float pixelsPerUnit) const {
    if (pixelsPerUnit <= 0) return 0;
    // The infinite height keeps the fit from being limited by height. Sizes go in as pixels and
    // come back as units: at 2 pixels per unit, a width of 300 is fitted at 600, and 80 pixels of
    // height return as 40.
    const auto& set = fit(measured_, width * pixelsPerUnit, std::numeric_limits<float>::infinity(),
                          fontSize * pixelsPerUnit);
    return context().backend().measureText(joined(set.lines), set.fontSize, bold).y / pixelsPerUnit;
}

// The reference points into drawn_, so a later call with another size or text changes what it
// shows.
const TextFitter::Result& Text::fitted(float width, float height, float pixelFontSize) const {
    return fit(drawn_, width, height, pixelFontSize);
}

const TextFitter::Result& Text::fit(Fitted& slot, float width, float height, float pixelFontSize) const {
    TextFitter::Request request{text,     width + SLACK, height + SLACK, pixelFontSize,
                                minScale, wrap,          balance,        ellipsis};
    if (sameRequest(slot.request, request) && slot.text == text && slot.bold == bold) return slot.result;
    Backend& backend = context().backend();
    TextFitter::Metrics metrics{
        [&](std::string_view line, float size) { return backend.textWidth(std::string(line), size, bold); },
        [&](const std::vector<std::string>& lines, float size) {
            return backend.measureText(joined(lines), size, bold).y;
        }};
    slot.result = context().statics<TextFitter>().fit(request, metrics);
    slot.request = request;
    slot.request.text = {};  // the text itself is kept beside it
    slot.text = text;
    slot.bold = bold;
    return slot.result;
}

void Text::appendTo(DrawList& list, const UiNode& node) {
    DrawItem box = node.box(DrawItem::Kind::Text);
    box.color = drawColor(node.alpha);
    box.fontSize = fontSize * std::fabs(node.scale.y);
    box.hAlign = hAlign;
    box.vAlign = vAlign;
    box.bold = bold;
    if (composition.empty() && !caret && !selected) {
        const auto& set = fitted(box.dest.width, box.dest.height, box.fontSize);
        box.text = joined(set.lines);
        box.fontSize = set.fontSize;
        list.items.push_back(box);
        return;
    }
    appendEditing(list, box, node.alpha);
}

void Text::appendEditing(DrawList& list, const DrawItem& box, float groupAlpha) {
    Backend& backend = context().backend();
    Vector2 typed = backend.measureText(text, box.fontSize, bold);
    Vector2 composing =
        composition.empty() ? Vector2{} : backend.measureText(composition, box.fontSize, bold);
    float lineHeight = std::max(typed.y, composing.y);
    float caretWidth = caret ? std::max(1.0f, box.fontSize / 14) : 0;
    // The whole run is aligned as one: typed 100, composing 40 and caret 2, centred in a box 200
    // wide, put the text at 29, the composition at 129 and the caret at 169.
    float x = alignedStart(hAlign, box.dest.x, box.dest.width, typed.x + composing.x + caretWidth);
    // Used by the bars only; the text pieces keep the box's full height and its vAlign.
    float top = alignedStart(vAlign, box.dest.y, box.dest.height, lineHeight);

    if (selected && typed.x > 0) {
        DrawItem highlight = piece(box, DrawItem::Kind::Rect, {x, top, typed.x, lineHeight});
        highlight.color = UiStyle::SELECTION;
        // box.color already carries the group's alpha, but a colour taken from elsewhere needs it
        // applied.
        highlight.color.a *= groupAlpha;
        list.items.push_back(highlight);
    }
    DrawItem typedItem = piece(box, DrawItem::Kind::Text, {x, box.dest.y, typed.x, box.dest.height});
    typedItem.text = text;
    list.items.push_back(typedItem);
    x += typed.x;
    if (!composition.empty()) {
        DrawItem composingItem =
            piece(box, DrawItem::Kind::Text, {x, box.dest.y, composing.x, box.dest.height});
        composingItem.text = composition;
        composingItem.color = compositionColor;
        composingItem.color.a *= groupAlpha;
        list.items.push_back(composingItem);
        float thickness = std::max(1.0f, box.fontSize / 16);
        DrawItem underline = piece(box, DrawItem::Kind::Rect,
                                   {x, top + lineHeight * 0.92f - thickness, composing.x, thickness});
        underline.color = composingItem.color;
        list.items.push_back(underline);
        x += composing.x;
    }
    if (caret) {
        DrawItem bar =
            piece(box, DrawItem::Kind::Rect, {x, top + lineHeight * 0.1f, caretWidth, lineHeight * 0.8f});
        list.items.push_back(bar);
    }
}

}  // namespace platform
