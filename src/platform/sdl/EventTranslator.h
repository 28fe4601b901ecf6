#pragma once
#include <SDL.h>

#include <optional>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/input/Input.h"

namespace platform {

// Turns SDL events into the engine's input and app events. The pointer is the mouse or the
// first finger down, in drawable pixels; the app is in the background while the window is
// minimised or unfocused or the system has suspended it, and pause and resume are reported
// on the way in and out.
class EventTranslator {
public:
    // Window and renderer give the scale from window points to drawable pixels; both may be null.
    EventTranslator(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

    void translate(SDL_Event& event, Input& input, AppEvents& app);
    // Minimised or hidden: out of sight. A window merely out of focus is still seen and plays on.
    bool inBackground() const { return minimised_ || hidden_ || suspended_; }
    Backend::Visibility visibility() const;

    // Lower-case SDL key name ("escape", "f", "left shift"); empty for an unknown key.
    static std::string keyName(SDL_Keycode key);

private:
    void mouse(const SDL_Event& event, Input& input);
    void finger(const SDL_Event& event, Input& input);
    void key(const SDL_Event& event, Input& input);
    void window(const SDL_Event& event, AppEvents& app);
    void setFlag(bool& flag, bool on, AppEvents& app);
    Vector2 windowToPixels(float x, float y) const;
    Vector2 drawableSize() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::optional<SDL_FingerID> finger_;
    bool minimised_ = false, unfocused_ = false, suspended_ = false, hidden_ = false;
};

}  // namespace platform
