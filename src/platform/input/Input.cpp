#include "platform/input/Input.h"

namespace platform {

void Input::feedPointerDown(Vector2 p) {
    position_ = p;
    down_ = true;
    held_ = true;
}

void Input::feedPointerUp(Vector2 p) {
    position_ = p;
    up_ = true;
    held_ = false;
}

void Input::feedKeyDown(const std::string& name) {
    if (!keysHeld_.count(name)) keysDown_.insert(name);
    keysHeld_.insert(name);
}

void Input::feedKeyUp(const std::string& name) {
    keysHeld_.erase(name);
    taken_.erase(name);
}

void Input::endFrame() {
    down_ = up_ = false;
    keysDown_.clear();
    text_.clear();
    wheel_ = 0;
}

}  // namespace platform
