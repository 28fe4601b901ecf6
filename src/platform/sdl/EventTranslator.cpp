/*
 * Routes each SDL event by type: pointer, key and text events are fed to the Input, while quitting
 * and window or system state end up as flags on AppEvents. Mouse and finger positions are both
 * brought to drawable pixels first, so they share one pointer. Three background flags and the
 * focus flag persist between events and are changed through one setter, which reports a pause or
 * resume only when the combined state flips. Some events carry heap text that is freed here, so an
 * event's text must not be used after it was translated.
 */
#include "platform/sdl/EventTranslator.h"

#include <cctype>

namespace platform {

void EventTranslator::translate(SDL_Event& event, Input& input, AppEvents& app) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            app.quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setFlag(suspended_, true, app);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setFlag(suspended_, false, app);
            break;
        case SDL_WINDOWEVENT:
            window(event, app);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            mouse(event, input);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            finger(event, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            key(event, input);
            break;
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports its direction reversed, so the sign is turned back: a
            // preciseY of 1.5 is fed as -1.5.
            input.feedWheel(event.wheel.preciseY *
                            (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1));
            break;
        case SDL_TEXTINPUT:
            input.feedText(event.text.text);
            break;
        case SDL_TEXTEDITING:
            input.feedComposition(event.edit.text);
            break;
        case SDL_TEXTEDITING_EXT:
            // Long compositions come in a buffer the receiver frees.
            input.feedComposition(event.editExt.text ? event.editExt.text : "");
            SDL_free(event.editExt.text);
            // The caller still holds the event, so the pointer is cleared to keep it from reading
            // or freeing the text again.
            event.editExt.text = nullptr;
            break;
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
            // Dropped files mean nothing to the game, but their names are ours to free.
            SDL_free(event.drop.file);
            event.drop.file = nullptr;
            break;
        default:
            break;
    }
}

std::string EventTranslator::keyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // The cast matters: std::tolower is undefined for negative values, which the bytes of a
    // non-ASCII name can be where char is signed.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

void EventTranslator::mouse(const SDL_Event& event, Input& input) {
    // Touches also arrive as fingers; the mouse copies SDL makes of them would double them.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            input.feedPointerMove(windowToPixels(event.motion.x, event.motion.y));
        return;
    }
    // Only the left button acts as the pointer; moves, handled above, are fed whether or not a
    // button is held.
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    Vector2 at = windowToPixels(button.x, button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN)
        input.feedPointerDown(at);
    else
        input.feedPointerUp(at);
}

void EventTranslator::finger(const SDL_Event& event, Input& input) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // The first finger down claims the pointer until it lifts. Other fingers are dropped below,
    // and one still resting then does not take over, since only a new press can claim.
    if (event.type == SDL_FINGERDOWN && !finger_) finger_ = touch.fingerId;
    if (finger_ != touch.fingerId) return;
    Vector2 size = drawableSize();
    // SDL gives finger positions as fractions of the window, so 0.5 across a 1920 pixel wide
    // output becomes 960.
    Vector2 at{touch.x * size.x, touch.y * size.y};
    if (event.type == SDL_FINGERDOWN) {
        input.feedPointerDown(at);
    } else if (event.type == SDL_FINGERMOTION) {
        input.feedPointerMove(at);
    } else {
        input.feedPointerUp(at);
        finger_.reset();
    }
}

void EventTranslator::key(const SDL_Event& event, Input& input) {
    if (event.key.repeat) return;
    SDL_Keycode code = event.key.keysym.sym;
    std::string name = keyName(code);
    bool back = code == SDLK_ESCAPE || code == SDLK_AC_BACK;
    bool down = event.type == SDL_KEYDOWN;
    // Escape and the system back key go out under two names, so Escape feeds "escape" and then
    // "back". Other keys leave the second name empty, and it is skipped like the empty name of an
    // unknown key.
    for (const std::string& n : {name, back ? std::string("back") : std::string()}) {
        if (n.empty()) continue;
        if (down)
            input.feedKeyDown(n);
        else
            input.feedKeyUp(n);
    }
}

void EventTranslator::window(const SDL_Event& event, AppEvents& app) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            setFlag(minimised_, true, app);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can be maximised directly, so this clears the flag as well.
        case SDL_WINDOWEVENT_MAXIMIZED:
            setFlag(minimised_, false, app);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setFlag(unfocused_, true, app);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setFlag(unfocused_, false, app);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN:
            setFlag(hidden_, event.window.event == SDL_WINDOWEVENT_HIDDEN, app);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            app.quit = true;
            break;
        default:
            break;
    }
}

Backend::Visibility EventTranslator::visibility() const {
    // Being out of sight outranks lost focus: a window that is both minimised and unfocused is
    // Hidden.
    if (minimised_ || suspended_ || hidden_) return Backend::Visibility::Hidden;
    return unfocused_ ? Backend::Visibility::Unfocused : Backend::Visibility::Shown;
}

// Compares the combined state before and after the change, so overlapping reasons give one pause
// and one resume. Minimised and then suspended pauses once; restoring alone reports nothing, and
// the resume comes when the suspension ends too. The focus flag is no part of that state, so
// changing it reports neither.
void EventTranslator::setFlag(bool& flag, bool on, AppEvents& app) {
    bool before = inBackground();
    flag = on;
    bool after = inBackground();
    if (!before && after) app.paused = true;
    if (before && !after) app.resumed = true;
}

Vector2 EventTranslator::windowToPixels(float x, float y) const {
    int windowW = 0, windowH = 0;
    if (window_) SDL_GetWindowSize(window_, &windowW, &windowH);
    Vector2 size = drawableSize();
    // Without a window or with an empty one there is no scale to divide by, so the position passes
    // unchanged. Otherwise, in an 800 wide window with 1600 pixels of output, x = 100 becomes 200.
    if (windowW <= 0 || windowH <= 0) return {x, y};
    return {x * size.x / windowW, y * size.y / windowH};
}

Vector2 EventTranslator::drawableSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace platform
