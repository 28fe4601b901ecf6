#include "platform/sdl/DirtyRegions.h"

#include <cstdint>

#include "platform/sdl/ColorBytes.h"

namespace platform {

namespace {

bool sameFrame(const DrawList& a, const DrawList& b) {
    return ColorBytes::same(a.clearColor, b.clearColor) && a.viewport == b.viewport &&
           ColorBytes::same(a.barColor, b.barColor);
}

// Items that differ only in colours of the same bytes draw the same pixels: a slow fade or tint
// moves its float every frame and its bytes every few.
bool drawsAlike(const DrawItem& a, const DrawItem& b) {
    if (a == b) return true;
    if (!ColorBytes::same(a.color, b.color) || !ColorBytes::same(a.outline, b.outline)) return false;
    // Most items that differ differ here; a mesh is not copied only to learn it moved.
    if (a.kind != b.kind || !(a.dest == b.dest) || a.file != b.file || a.vertices != b.vertices) return false;
    DrawItem recoloured = b;
    recoloured.color = a.color;
    recoloured.outline = a.outline;
    return a == recoloured;
}

// How far ahead an item that came or went is looked for: bubbles and particles come and go a
// few at a time.
constexpr size_t LOOK_AHEAD = 32;

// How many items from `from` on come before one drawn like `item`; `LOOK_AHEAD` if none soon does.
size_t distanceTo(const std::vector<DrawItem>& items, size_t from, const DrawItem& item) {
    for (size_t d = 0; d < LOOK_AHEAD && from + d < items.size(); ++d)
        if (drawsAlike(items[from + d], item)) return d;
    return LOOK_AHEAD;
}

int64_t area(const SDL_Rect& r) {
    return int64_t(r.w) * r.h;
}

// Drawing one more region costs a pass over the draw list and its clipping; in pixels, about
// this many.
constexpr int64_t REGION_COST = 4096;

// Past this share of the screen, one whole drawing is cheaper than many pieces.
constexpr int64_t MOST_OF_THE_SCREEN_PERCENT = 50;

}  // namespace

bool DirtyRegions::compare(const DrawList& list, const std::vector<Box>& boxes, int width, int height) {
    bool whole = !valid_ || width != width_ || height != height_ || !sameFrame(list, last_);
    regions_.clear();
    if (!whole) {
        changes(list, boxes);
        for (bool changed = true; changed;) {
            const bool tookWhole = takeWhole(boxes);  // both run every round
            const bool merged = mergeNeighbours();
            changed = tookWhole || merged;
        }
        int64_t total = 0;
        for (const SDL_Rect& r : regions_)
            total += area(r);
        whole = total * 100 > int64_t(width) * height * MOST_OF_THE_SCREEN_PERCENT;
    }
    last_ = list;
    lastBoxes_ = boxes;
    width_ = width;
    height_ = height;
    valid_ = true;
    if (whole) regions_.clear();
    return whole;
}

// A pixel that no unpaired item covers, then or now, is covered by the same paired items in the
// same order, so it keeps its colour.
void DirtyRegions::changes(const DrawList& list, const std::vector<Box>& boxes) {
    const std::vector<DrawItem>&was = last_.items, &is = list.items;
    size_t i = 0, j = 0;
    while (i < was.size() || j < is.size()) {
        if (i < was.size() && j < is.size() && drawsAlike(was[i], is[j])) {
            ++i, ++j;
            continue;
        }
        size_t came = i < was.size() ? distanceTo(is, j, was[i]) : LOOK_AHEAD;
        size_t went = j < is.size() ? distanceTo(was, i, is[j]) : LOOK_AHEAD;
        if (came < LOOK_AHEAD && came <= went) {
            for (size_t end = j + came; j < end; ++j)
                add(boxes[j].rect);
        } else if (went < LOOK_AHEAD) {
            for (size_t end = i + went; i < end; ++i)
                add(lastBoxes_[i].rect);
        } else {
            if (i < was.size()) add(lastBoxes_[i++].rect);
            if (j < is.size()) add(boxes[j++].rect);
        }
    }
}

bool DirtyRegions::takeWhole(const std::vector<Box>& boxes) {
    bool grewAny = false;
    for (SDL_Rect& region : regions_) {
        for (bool grew = true; grew;) {
            grew = false;
            for (const Box& box : boxes) {
                if (box.splits || box.rect.w <= 0 || box.rect.h <= 0) continue;
                SDL_Rect both{};
                if (!SDL_IntersectRect(&region, &box.rect, &both) || SDL_RectEquals(&both, &box.rect))
                    continue;
                SDL_UnionRect(&region, &box.rect, &region);
                grew = grewAny = true;
            }
        }
    }
    return grewAny;
}

bool DirtyRegions::mergeNeighbours() {
    bool mergedAny = false;
    for (size_t a = 0; a < regions_.size(); ++a) {
        for (size_t b = a + 1; b < regions_.size();) {
            SDL_Rect both{};
            SDL_UnionRect(&regions_[a], &regions_[b], &both);
            if (area(both) > area(regions_[a]) + area(regions_[b]) + REGION_COST) {
                ++b;
                continue;
            }
            regions_[a] = both;
            regions_.erase(regions_.begin() + static_cast<long>(b));
            mergedAny = true;
            b = a + 1;
        }
    }
    return mergedAny;
}

// A box inside a region adds nothing.
void DirtyRegions::add(const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    for (const SDL_Rect& region : regions_) {
        SDL_Rect both{};
        if (SDL_IntersectRect(&region, &box, &both) && SDL_RectEquals(&both, &box)) return;
    }
    regions_.push_back(box);
}

}  // namespace platform
