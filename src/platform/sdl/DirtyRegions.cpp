#include "platform/sdl/DirtyRegions.h"

#include <cstdint>

#include "platform/sdl/ColorBytes.h"

namespace platform {

namespace {

bool sameFrame(const DrawList& a, const DrawList& b) {
    return ColorBytes::same(a.clearColor, b.clearColor) && a.viewport == b.viewport &&
           ColorBytes::same(a.barColor, b.barColor) && a.items.size() == b.items.size();
}

// Items that differ only in colours of the same bytes draw the same pixels: a slow fade or tint
// moves its float every frame and its bytes every few.
bool drawsAlike(const DrawItem& a, const DrawItem& b) {
    if (a == b) return true;
    if (!ColorBytes::same(a.color, b.color) || !ColorBytes::same(a.outline, b.outline)) return false;
    DrawItem recoloured = b;
    recoloured.color = a.color;
    recoloured.outline = a.outline;
    return a == recoloured;
}

// Past this share of the screen, one whole drawing is cheaper than many pieces.
constexpr int64_t MOST_OF_THE_SCREEN_PERCENT = 50;

}  // namespace

bool DirtyRegions::compare(const DrawList& list, const std::vector<Box>& boxes, int width, int height) {
    bool whole = !valid_ || width != width_ || height != height_ || !sameFrame(list, last_);
    regions_.clear();
    if (!whole) {
        for (size_t i = 0; i < list.items.size(); ++i) {
            if (drawsAlike(list.items[i], last_.items[i])) continue;
            add(lastBoxes_[i].rect);
            add(boxes[i].rect);
        }
        takeWhole(boxes);
        int64_t area = 0;
        for (const SDL_Rect& r : regions_)
            area += int64_t(r.w) * r.h;
        whole = area * 100 > int64_t(width) * height * MOST_OF_THE_SCREEN_PERCENT;
    }
    last_ = list;
    lastBoxes_ = boxes;
    width_ = width;
    height_ = height;
    valid_ = true;
    if (whole) regions_.clear();
    return whole;
}

void DirtyRegions::takeWhole(const std::vector<Box>& boxes) {
    for (bool grew = true; grew;) {
        grew = false;
        for (const Box& box : boxes) {
            if (box.splits || box.rect.w <= 0 || box.rect.h <= 0) continue;
            for (const SDL_Rect& region : regions_) {
                SDL_Rect both{};
                if (!SDL_IntersectRect(&region, &box.rect, &both) || SDL_RectEquals(&both, &box.rect))
                    continue;
                add(box.rect);
                grew = true;
                break;
            }
        }
    }
}

// Boxes that meet become one.
void DirtyRegions::add(const SDL_Rect& box) {
    if (box.w <= 0 || box.h <= 0) return;
    SDL_Rect merged = box;
    for (size_t i = 0; i < regions_.size();) {
        if (SDL_HasIntersection(&regions_[i], &merged)) {
            SDL_UnionRect(&regions_[i], &merged, &merged);
            regions_.erase(regions_.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    regions_.push_back(merged);
}

}  // namespace platform
