#pragma once

namespace platform {

// How a rotation tween reaches its end angle.
enum class RotateMode {
    Shortest,  // the short way round: from 350 to 10 degrees turns 20 degrees
    Exact,     // through every degree in between: from 350 to 10 turns back 340
};

}  // namespace platform
