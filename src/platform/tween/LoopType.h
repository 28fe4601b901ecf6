#pragma once

namespace platform {

// What a looping tween does at the end of each loop.
enum class LoopType {
    Restart,  // jump back to the start values and play forward again
    Yoyo,     // play backward to the start, then forward again, and so on
};

}  // namespace platform
