/*
 * Finds candidate pairs cheaply by listing each box under the cells it covers and sorting that
 * list by cell. The order per round is clear, insert, build, then queries, which binary-search the
 * sorted entries.
 */
#include "platform/physics/ContactGrid.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Far enough for any world and small enough that spans never overflow.
constexpr float CELL_LIMIT = 1 << 30;
}  // namespace

void ContactGrid::clear() {
    placed_.clear();
    large_.clear();
    entries_.clear();
}

void ContactGrid::insert(uint32_t item, const Rect& bounds) {
    auto index = static_cast<uint32_t>(placed_.size());
    Span s = spanOf(bounds);
    placed_.push_back({item, s});
    // A span of 8 by 8 cells is still binned, 8 by 9 is not. The box is already in placed_, where
    // queries look it up through large_.
    if (s.cells() > MAX_CELLS) {
        large_.push_back(index);
        return;
    }
    for (int32_t x = s.x0; x <= s.x1; ++x)
        for (int32_t y = s.y0; y <= s.y1; ++y)
            entries_.push_back({keyOf(x, y), index});
}

void ContactGrid::build() {
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // The second key keeps boxes of one cell in insertion order, so visits are repeatable.
        return a.cell != b.cell ? a.cell < b.cell : a.placed < b.placed;
    });
}

ContactGrid::Span ContactGrid::spanOf(const Rect& b) const {
    return {cellOf(b.x), cellOf(b.y), cellOf(b.x + b.width), cellOf(b.y + b.height)};
}

int32_t ContactGrid::cellOf(float v) const {
    // floor puts -0.5 in cell -1, where a plain cast would give 0. Clamping comes before the cast,
    // which is undefined for values out of range.
    return static_cast<int32_t>(std::clamp(std::floor(v / cell_), -CELL_LIMIT, CELL_LIMIT));
}

uint64_t ContactGrid::keyOf(int32_t x, int32_t y) {
    // Without the inner cast a negative y would sign-extend over the x half.
    return (uint64_t(uint32_t(x)) << 32) | uint32_t(y);
}

std::pair<const ContactGrid::Entry*, const ContactGrid::Entry*> ContactGrid::cellEntries(int32_t x,
                                                                                         int32_t y) const {
    uint64_t key = keyOf(x, y);
    auto from = std::lower_bound(entries_.begin(), entries_.end(), key,
                                 [](const Entry& e, uint64_t k) { return e.cell < k; });
    auto to = std::find_if(from, entries_.end(), [key](const Entry& e) { return e.cell != key; });
    // An empty cell gives two equal pointers. They are built from data() because the end iterator
    // must not be dereferenced.
    return {entries_.data() + (from - entries_.begin()), entries_.data() + (to - entries_.begin())};
}

}  // namespace platform
