#pragma once
#include <SDL.h>

#include <vector>

#include "platform/backend/DrawList.h"

namespace platform {

// What changed on screen since the last frame drawn into a window that keeps its pixels (SDL's
// software renderer draws into the window's own surface): only the boxes of the items that
// changed, came or went, where they were and where they are, need drawing again.
class DirtyRegions {
public:
    // Where an item lands on screen, and whether drawing a part of it gives the same pixels as
    // drawing it whole there (a scaled copy samples its picture from where the part begins).
    struct Box {
        SDL_Rect rect;
        bool splits;
    };

    // Compares the list, with the box of each item, against the last one. True when the whole
    // screen must be drawn; otherwise regions() are what to draw again (none when nothing changed).
    // Regions may overlap: each holds whole every item it must not cut, so each can be drawn on
    // its own.
    bool compare(const DrawList& list, const std::vector<Box>& boxes, int width, int height);
    const std::vector<SDL_Rect>& regions() const { return regions_; }
    // The window lost its pixels (a resize, an expose, another target drawn in between).
    void invalidate() { valid_ = false; }

private:
    // Pairs the items drawn alike in both lists, in order; the others are what changed.
    void changes(const DrawList& list, const std::vector<Box>& boxes);
    void add(const SDL_Rect& box);
    // Regions that cut into an item that does not split grow to take it whole; true if one grew.
    bool takeWhole(const std::vector<Box>& boxes);
    // Regions drawn as one where that draws no more than drawing them apart; true if any met.
    bool mergeNeighbours();

    DrawList last_;
    std::vector<Box> lastBoxes_;
    std::vector<SDL_Rect> regions_;
    int width_ = 0, height_ = 0;
    bool valid_ = false;
};

}  // namespace platform
