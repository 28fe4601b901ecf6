/*
 * Passes the app's window requests straight to SDL on a window it borrows and never destroys, so
 * that window must outlive this object. Nothing is cached: placement and fullscreen state are
 * asked of SDL on each call.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include "platform/sdl/SvgRasteriser.h"

namespace platform {

namespace {
// Desktops scale the icon down from this.
constexpr int ICON_SIZE = 256;
}  // namespace

std::vector<Rect> SdlWindow::usableDisplayAreas() const {
    std::vector<Rect> out;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // A display whose bounds SDL cannot give is skipped, so an index in the result need not be
        // SDL's display index; if counting displays fails, the list is empty.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0)
            out.push_back({static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
                           static_cast<float>(r.h)});
    }
    return out;
}

Rect SdlWindow::placement() const {
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

void SdlWindow::place(const Rect& p) {
    SDL_SetWindowSize(window_, static_cast<int>(p.width), static_cast<int>(p.height));
    SDL_SetWindowPosition(window_, static_cast<int>(p.x), static_cast<int>(p.y));
}

void SdlWindow::setMinimumSize(Vector2 size) {
    SDL_SetWindowMinimumSize(window_, static_cast<int>(size.x), static_cast<int>(size.y));
}

bool SdlWindow::fullscreen() const {
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::setFullscreen(bool on) {
    // The desktop's own resolution: no mode change, the picture keeps its bars.
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlWindow::setIcon(const std::string& file) {
    // The sides are minimums, not exact: a 2:1 drawing comes out 256x128 by width, falls short,
    // and is redone as 512x256.
    SDL_Surface* icon = SvgRasteriser::rasterise(file, ICON_SIZE, ICON_SIZE, icons_);
    if (!icon) return false;
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface is freed here.
    SDL_FreeSurface(icon);
    return true;
}

void SdlWindow::show() {
    SDL_ShowWindow(window_);
}

}  // namespace platform
