#include "platform/input/Input.h"

namespace platform {

void Input::feedPointerDown(Vector2 p) {
    position_ = p;
    movedAfterDown_.reset();
    down_ = true;
    held_ = true;
}

// The frame of a press reports where it was pressed, so what a press hits is what was under it,
// however far a fast drag got before the frame ran; the move shows in the next frame.
void Input::feedPointerMove(Vector2 p) {
    if (down_)
        movedAfterDown_ = p;
    else
        position_ = p;
}

void Input::feedPointerUp(Vector2 p) {
    position_ = p;
    movedAfterDown_.reset();
    up_ = true;
    held_ = false;
}

void Input::feedKeyDown(const std::string& name) {
    // A key-down repeated while the key is held does not count as a new press.
    if (!keysHeld_.count(name)) keysDown_.insert(name);
    keysHeld_.insert(name);
}

void Input::feedKeyUp(const std::string& name) {
    keysHeld_.erase(name);
    taken_.erase(name);
}

void Input::endFrame() {
    down_ = up_ = false;
    if (movedAfterDown_) position_ = *movedAfterDown_;
    movedAfterDown_.reset();
    keysDown_.clear();
    text_.clear();
    wheel_ = 0;
}

}  // namespace platform
