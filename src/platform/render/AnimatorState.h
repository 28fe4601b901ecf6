#pragma once
#include <string>
#include <vector>

namespace platform {

class Sprite;

// One named animation of an animator: its frames shown at frameRate frames a second.
struct AnimatorState {
    std::string name;
    std::vector<const Sprite*> frames;
    float frameRate = 12;
    bool loop = true;
    // For a state that does not loop: the state that follows its last frame; empty to hold
    // the last frame.
    std::string next;
};

}  // namespace platform
