#pragma once

namespace platform {

class Context;

// Pointer events of the UI and the UI raycast.
class EventSystem {
public:
    void process(Context& ctx);
    bool pointerOverAnyControl() const { return overControl_; }

private:
    bool overControl_ = false;
};

}  // namespace platform
