#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Rect.h"

namespace platform {

// The broad phase of one frame: boxes binned into a uniform grid of square cells, so a box is
// tested only against the boxes that share a cell with it. A box spread over very many cells
// is kept aside and offered to every query instead.
class ContactGrid {
public:
    explicit ContactGrid(float cellSize) : cell_(cellSize) {}

    void setCellSize(float side) { cell_ = side; }
    void clear();
    // Bounds must be finite.
    void insert(uint32_t item, const Rect& bounds);
    // Call once every box is in, before the first query.
    void build();
    // Calls visit(item) once for every box that may meet the bounds.
    template <class Visit>
    void query(const Rect& bounds, Visit&& visit) const;

private:
    struct Span {
        int32_t x0, y0, x1, y1;
        int64_t cells() const { return (int64_t(x1) - x0 + 1) * (int64_t(y1) - y0 + 1); }
    };
    struct Placed {
        uint32_t item;
        Span span;
    };
    struct Entry {
        uint64_t cell;
        uint32_t placed;
    };
    // More cells than this and a box is offered to every query rather than binned.
    static constexpr int64_t MAX_CELLS = 64;

    Span spanOf(const Rect& bounds) const;
    int32_t cellOf(float v) const;
    static uint64_t keyOf(int32_t x, int32_t y);
    // The entries of one cell.
    std::pair<const Entry*, const Entry*> cellEntries(int32_t x, int32_t y) const;

    float cell_;
    std::vector<Placed> placed_;
    std::vector<uint32_t> large_;
    std::vector<Entry> entries_;
};

template <class Visit>
void ContactGrid::query(const Rect& bounds, Visit&& visit) const {
    for (uint32_t p : large_)
        visit(placed_[p].item);
    Span q = spanOf(bounds);
    if (q.cells() > MAX_CELLS) {
        for (const Placed& p : placed_)
            if (p.span.cells() <= MAX_CELLS) visit(p.item);
        return;
    }
    for (int32_t x = q.x0; x <= q.x1; ++x) {
        for (int32_t y = q.y0; y <= q.y1; ++y) {
            auto [from, to] = cellEntries(x, y);
            for (const Entry* e = from; e != to; ++e) {
                const Span& s = placed_[e->placed].span;
                // Boxes sharing several cells meet once: in the first cell they share.
                if (std::max(s.x0, q.x0) == x && std::max(s.y0, q.y0) == y) visit(placed_[e->placed].item);
            }
        }
    }
}

}  // namespace platform
