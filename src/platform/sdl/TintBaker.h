#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

// Which coloured pictures to bake into textures of their own. SDL's software renderer modulates
// a texture's colour pixel by pixel in plain C, several times slower than it draws a plain one,
// and the water tints the whole background so in every frame. A picture is baked once it has
// been drawn in the same colour in every frame for a while: animated colours keep being
// modulated.
class TintBaker {
public:
    // Frames a colour must last before it is baked.
    static constexpr uint64_t STEADY_FRAMES = 30;

    // The picture under this key is drawn in this colour (packed RGB) in this frame; true once
    // it has been in every frame for long enough.
    bool steady(const std::string& picture, uint32_t rgb, uint64_t frame);
    // Forgets pictures and colours not drawn for a while.
    void endFrame(uint64_t frame);
    size_t tracked() const { return seen_.size(); }

private:
    struct Seen {
        uint64_t since;
        uint64_t last;
    };
    std::unordered_map<std::string, Seen> seen_;
};

}  // namespace platform
