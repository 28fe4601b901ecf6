#pragma once
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenPicture.h"
#include "platform/backend/DrawList.h"
#include "platform/sdl/SdlBackend.h"

// The texts of one drawn screen and the pixels each of them paints: the screen is drawn whole
// once, then once without each text; where the two pictures differ, that text shows.
class ScreenTexts {
public:
    using Pixel = OffscreenPicture::Pixel;
    // A pixel a text changes, and what is there without it.
    struct Ink {
        int x = 0, y = 0;
        Pixel behind;
    };
    // A pixel counts as the text's when it differs by more than this in a channel.
    static constexpr int INK_TOLERANCE = 24;

    ScreenTexts(platform::SdlBackend& backend, platform::DrawList list)
        : backend_(backend), list_(std::move(list)), whole_(draw(list_)) {}

    const platform::DrawList& list() const { return list_; }
    bool drawn() const { return whole_ && whole_->loaded(); }

    // The texts a player reads here: not empty, not transparent, and not under a modal layer
    // (a dim over the whole screen drawn after them, whose texts wait until it goes).
    std::vector<size_t> readable() const {
        std::vector<size_t> out;
        for (size_t i = 0; i < list_.items.size(); ++i) {
            const platform::DrawItem& item = list_.items[i];
            if (item.kind == platform::DrawItem::Kind::Text && !item.text.empty() && item.color.a > 0 &&
                !coveredAfter(i))
                out.push_back(i);
        }
        return out;
    }

    // Where the text at `index` shows, each pixel with what is behind it. Only the rows near its
    // box are looked at: a band across the whole screen, a box height or three lines of the text
    // above and below, whichever is more.
    std::vector<Ink> inkOf(size_t index) const {
        const platform::DrawItem& text = list_.items[index];
        platform::DrawList without = list_;
        without.items.erase(without.items.begin() + static_cast<std::ptrdiff_t>(index));
        float margin = std::max(text.dest.height, 3 * text.fontSize);
        int top = std::max(0, static_cast<int>(text.dest.y - margin));
        int bottom =
            std::min(whole_->height(), static_cast<int>(text.dest.y + text.dest.height + margin) + 1);
        std::vector<Ink> out;
        if (!drawn() || bottom <= top) return out;
        std::unique_ptr<OffscreenPicture> behind =
            draw(without, {0, static_cast<float>(top), static_cast<float>(whole_->width()),
                           static_cast<float>(bottom - top)});
        for (int y = 0; y < std::min(bottom - top, behind->height()); ++y)
            for (int x = 0; x < std::min(whole_->width(), behind->width()); ++x) {
                Pixel back = behind->at(x, y);
                if (!whole_->at(x, top + y).near(back, INK_TOLERANCE)) out.push_back({x, top + y, back});
            }
        return out;
    }

private:
    std::unique_ptr<OffscreenPicture> draw(const platform::DrawList& list, const platform::Rect& rect) const {
        std::vector<uint8_t> png;
        std::string error;
        if (!backend_.pngOfRect(list, rect, png, error)) png.clear();
        return std::make_unique<OffscreenPicture>(png);
    }

    std::unique_ptr<OffscreenPicture> draw(const platform::DrawList& list) const {
        platform::Vector2 size = backend_.screenSize();
        return draw(list, {0, 0, size.x, size.y});
    }

    bool coveredAfter(size_t index) const {
        const platform::Rect& screen = list_.viewport;
        for (size_t i = index + 1; i < list_.items.size(); ++i) {
            const platform::DrawItem& item = list_.items[i];
            bool layer =
                item.kind != platform::DrawItem::Kind::Text && item.color.a >= MODAL_ALPHA && !item.clip;
            if (layer && item.dest.x <= screen.x + 1 && item.dest.y <= screen.y + 1 &&
                item.dest.x + item.dest.width >= screen.x + screen.width - 1 &&
                item.dest.y + item.dest.height >= screen.y + screen.height - 1)
                return true;
        }
        return false;
    }

    // Lighter layers over the whole screen (a fading picture, the water's tint) are not modal.
    static constexpr float MODAL_ALPHA = 0.3f;

    platform::SdlBackend& backend_;
    platform::DrawList list_;
    std::unique_ptr<OffscreenPicture> whole_;
};
