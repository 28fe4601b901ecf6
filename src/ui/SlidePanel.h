#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

// A panel that slides in over the screen from one side and away again, the way the shop's
// panels open and close. It is inactive while it is away.
class SlidePanel : public platform::Component {
public:
    static constexpr float DURATION = 0.3f;

    // Where the panel stands when open, and how far off that it waits while away (canvas units).
    platform::Vector2 shownPosition;
    platform::Vector2 awayOffset{640, 0};

    void open();
    void close();
    bool isOpen() const { return open_; }

private:
    void _slide(platform::Vector2 from, platform::Vector2 to, bool deactivateAtEnd);

    bool open_ = false;
};
