#pragma once
#include <optional>
#include <set>
#include <string>

#include "platform/math/Vector2.h"

namespace platform {

// Input of the current frame. The backend (or the driver) feeds it before the frame runs;
// the "this frame" flags are cleared when the frame ends.
class Input {
public:
    // Pointer: mouse or the first finger, in screen pixels (origin top left).
    bool pointerDown() const { return down_; }
    bool pointerHeld() const { return held_; }
    bool pointerUp() const { return up_; }
    Vector2 pointerPosition() const { return position_; }

    bool backKeyDown() const { return keyDown("back"); }
    bool keyDown(const std::string& name) const { return keysDown_.count(name) > 0 && !taken_.count(name); }
    bool keyHeld(const std::string& name) const { return keysHeld_.count(name) > 0 && !taken_.count(name); }
    // Someone on top answered the key: for everyone else it is up until it is released.
    void takeKey(const std::string& name) { taken_.insert(name); }
    // Wheel notches this frame, positive away from the player (the content goes down).
    float wheel() const { return wheel_; }

    // Text typed this frame and the IME composition in progress.
    const std::string& textInput() const { return text_; }
    const std::string& composition() const { return composition_; }

    void feedPointerDown(Vector2 p);
    void feedPointerMove(Vector2 p);
    void feedPointerUp(Vector2 p);
    void feedKeyDown(const std::string& name);
    void feedKeyUp(const std::string& name);
    void feedText(const std::string& text) { text_ += text; }
    void feedWheel(float notches) { wheel_ += notches; }
    void feedComposition(const std::string& text) { composition_ = text; }

    void endFrame();

private:
    bool down_ = false, held_ = false, up_ = false;
    Vector2 position_;
    std::optional<Vector2> movedAfterDown_;
    std::set<std::string> keysDown_, keysHeld_, taken_;
    float wheel_ = 0;
    std::string text_, composition_;
};

}  // namespace platform
