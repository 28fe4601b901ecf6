#pragma once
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
    bool keyDown(const std::string& name) const { return keysDown_.count(name) > 0; }
    bool keyHeld(const std::string& name) const { return keysHeld_.count(name) > 0; }

    // Text typed this frame and the IME composition in progress.
    const std::string& textInput() const { return text_; }
    const std::string& composition() const { return composition_; }

    void feedPointerDown(Vector2 p);
    void feedPointerMove(Vector2 p) { position_ = p; }
    void feedPointerUp(Vector2 p);
    void feedKeyDown(const std::string& name);
    void feedKeyUp(const std::string& name);
    void feedText(const std::string& text) { text_ += text; }
    void feedComposition(const std::string& text) { composition_ = text; }

    void endFrame();

private:
    bool down_ = false, held_ = false, up_ = false;
    Vector2 position_;
    std::set<std::string> keysDown_, keysHeld_;
    std::string text_, composition_;
};

}  // namespace platform
