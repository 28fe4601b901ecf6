/*
 * Turns a frame's keys and wheel into button focus, presses and list scrolling. process() runs the
 * wheel, back, confirm, paging, Tab and arrow steps in that order, and the steps from back onward
 * collect the nodes anew, because an earlier press or scroll may have changed the tree. _step()
 * picks a button from the reading order that reachable() gives. Only focus_ is kept between
 * frames, and focused() checks it against the current nodes before it is used.
 */
#include "platform/ui/KeyboardNavigation.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/core/Context.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

// Buttons whose middles lie this close in height read as one row.
constexpr float ROW_TOLERANCE = 8;
// A step sideways counts this much more than one straight ahead when an arrow picks a button.
constexpr float ACROSS_WEIGHT = 2;

bool anyDown(const Input& input, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return input.keyDown(n); });
}

bool anyHeld(const Input& input, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return input.keyHeld(n); });
}

struct Candidate {
    Button* button;
    Vector2 at;  // the middle of what shows of it, in screen pixels
};

// Cut to the clip first, so a half-scrolled button counts where it can be seen: one spanning 80 to
// 120 in height with a clip ending at 100 has its middle at 90, not 100.
Vector2 shownMiddle(const UiNode& node) {
    Rect shown = node.screenBounds();
    if (node.clip) shown = intersect(shown, *node.clip);
    return shown.center();
}

// The buttons a tap could press, in reading order: rows top to bottom, left to right in a row.
std::vector<Candidate> reachable(const std::vector<UiNode>& nodes) {
    std::vector<Candidate> out;
    for (const UiNode& node : nodes) {
        Button* button = UiTree::usable<Button>(*node.object);
        if (button && EventSystem::reaches(nodes, *button)) out.push_back({button, shownMiddle(node)});
    }
    // Rows are settled before x is compared, since a comparison that itself allowed the tolerance
    // would not be transitive, which std::stable_sort needs.
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return a.at.y < b.at.y; });
    std::vector<int> rows(out.size(), 0);
    // Each height is compared with the first of its row, not with its neighbour, so a slanting
    // line of buttons cannot chain into one row: heights 100, 106 and 110 give rows 0, 0 and 2.
    for (size_t i = 1, start = 0; i < out.size(); ++i) {
        if (out[i].at.y - out[start].at.y > ROW_TOLERANCE) start = i;
        rows[i] = static_cast<int>(start);
    }
    std::vector<size_t> order(out.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return rows[a] != rows[b] ? rows[a] < rows[b] : out[a].at.x < out[b].at.x;
    });
    std::vector<Candidate> sorted;
    for (size_t i : order)
        sorted.push_back(out[i]);
    return sorted;
}

}  // namespace

void KeyboardNavigation::process(Context& ctx, bool typing) {
    Input& input = ctx.input();
    if (input.wheel() != 0) {
        // A positive wheel lowers the offset towards the top: a wheel of 1 at offset 100 gives 40,
        // and the next stops at 0 because setOffset() clamps.
        if (ScrollView* list = ScrollView::around(ctx.events().objectUnderPointer()))
            list->setOffset(list->offset() - input.wheel() * WHEEL_STEP);
    }
    if (input.backKeyDown()) _back(ctx);
    // Enter confirms even while typing, but a space then belongs to the text.
    if (anyDown(input, {"return", "keypad enter"}) || (!typing && input.keyDown("space"))) _confirm(ctx);
    if (input.keyDown("pageup")) _page(ctx, -1);
    if (input.keyDown("pagedown")) _page(ctx, 1);
    if (input.keyDown("tab")) {
        if (InputField* field = ctx.events().focusedInputField()) field->endEdit();
        _move(ctx, anyHeld(input, {"left shift", "right shift"}) ? Move::PREVIOUS : Move::NEXT);
    }
    // Shift with an arrow is left to the screens (the layout mode moves a decoration with it).
    if (typing || anyHeld(input, {"left shift", "right shift"})) return;
    const std::pair<const char*, Move> arrows[] = {
        {"up", Move::UP}, {"down", Move::DOWN}, {"left", Move::LEFT}, {"right", Move::RIGHT}};
    for (const auto& [key, move] : arrows) {
        if (input.keyDown(key)) _move(ctx, move);
    }
}

// A focus that cannot be reached counts as none but stays in focus_, so it is back once its button
// can be reached again.
Button* KeyboardNavigation::focused(const std::vector<UiNode>& nodes) const {
    Button* button = focus_.get();
    return button && EventSystem::reaches(nodes, *button) ? button : nullptr;
}

void KeyboardNavigation::_move(Context& ctx, Move move) {
    std::vector<UiNode> nodes = UiTree::collect(ctx);
    Button* next = _step(nodes, move);
    // At the edge of a list the list comes along, and the move is tried again on what came in.
    Button* at = focused(nodes);
    ScrollView* list = at ? ScrollView::around(&at->object()) : nullptr;
    // Runs only when no button on the whole screen lies further that way, not just none in this
    // list. A window of 400 units moves the list by 340, or less near its ends.
    if (!next && list && (move == Move::UP || move == Move::DOWN)) {
        list->setOffset(list->offset() + (move == Move::UP ? -1 : 1) * list->windowHeight() * PAGE_SHARE);
        next = _step(UiTree::collect(ctx), move);
    }
    if (next) focus_ = Ref<Button>(next);
}

Button* KeyboardNavigation::_step(const std::vector<UiNode>& nodes, Move move) const {
    std::vector<Candidate> all = reachable(nodes);
    if (all.empty()) return nullptr;
    Button* current = focused(nodes);
    auto here = std::find_if(all.begin(), all.end(), [&](const Candidate& c) { return c.button == current; });
    // Without a usable focus, Shift+Tab enters at the last button and every other move, arrows
    // included, at the first.
    if (here == all.end()) return move == Move::PREVIOUS ? all.back().button : all.front().button;
    auto n = static_cast<long>(all.size());
    long i = here - all.begin();
    if (move == Move::NEXT) return all[(i + 1) % n].button;
    if (move == Move::PREVIOUS) return all[(i - 1 + n) % n].button;
    Vector2 ahead = _ahead(move);
    Button* best = nullptr;
    float bestScore = 0;
    // The lowest score wins. For the right arrow, a button 100 straight ahead scores 100 and one
    // 40 ahead and 40 aside scores 40 + 2 * 40 = 120, so the first is taken.
    for (const Candidate& c : all) {
        Vector2 d{c.at.x - here->at.x, c.at.y - here->at.y};
        float along = d.x * ahead.x + d.y * ahead.y;
        // Drops the current button itself, those behind it and those level with it to within a
        // pixel.
        if (along <= 1) continue;
        float score = along + ACROSS_WEIGHT * std::abs(d.x * ahead.y - d.y * ahead.x);
        if (!best || score < bestScore) {
            best = c.button;
            bestScore = score;
        }
    }
    return best;
}

// Screen directions: y grows downwards.
Vector2 KeyboardNavigation::_ahead(Move move) {
    switch (move) {
        case Move::UP:
            return {0, -1};
        case Move::DOWN:
            return {0, 1};
        case Move::LEFT:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

void KeyboardNavigation::_confirm(Context& ctx) {
    std::vector<UiNode> nodes = UiTree::collect(ctx);
    Button* button = focused(nodes);
    if (!button) {
        KeyLayer* layer = EventSystem::topLayer(nodes);
        button = layer ? layer->defaultButton.get() : nullptr;
    }
    if (button && EventSystem::reaches(nodes, *button)) button->press();
}

void KeyboardNavigation::_back(Context& ctx) {
    std::vector<UiNode> nodes = UiTree::collect(ctx);
    KeyLayer* layer = EventSystem::topLayer(nodes);
    if (!layer) return;
    // Taken even when the layer has no cancel button, so the key stops here; without a layer it is
    // left alone.
    ctx.input().takeKey("back");
    Button* cancel = layer->cancelButton.get();
    if (cancel && EventSystem::reaches(nodes, *cancel)) cancel->press();
}

void KeyboardNavigation::_page(Context& ctx, float pages) {
    std::vector<UiNode> nodes = UiTree::collect(ctx);
    if (ScrollView* list = _frontList(nodes))
        list->setOffset(list->offset() + pages * list->windowHeight() * PAGE_SHARE);
}

// The list of the focused button, else the topmost list a tap in its middle would reach.
ScrollView* KeyboardNavigation::_frontList(const std::vector<UiNode>& nodes) const {
    if (Button* at = focused(nodes)) {
        if (ScrollView* list = ScrollView::around(&at->object())) return list;
    }
    // Only the frontmost usable list is considered: if something else covers its middle the result
    // is none, not a list further back.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        ScrollView* list = UiTree::usable<ScrollView>(*it->object);
        if (!list) continue;
        SceneObject* hit = EventSystem::topAt(nodes, shownMiddle(*it));
        return ScrollView::around(hit) == list ? list : nullptr;
    }
    return nullptr;
}

}  // namespace platform
