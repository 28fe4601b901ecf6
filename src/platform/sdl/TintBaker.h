#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

// Which tinted sprites to bake into textures of their own. SDL's software renderer modulates a
// texture's colour pixel by pixel in plain C, several times slower than it copies a plain one,
// and the water tints the whole background so in every frame. A sprite is baked once it has been
// drawn in the same tint for a while: animated colours keep being modulated, and each sprite has
// at most one baked texture in use.
class TintBaker {
  public:
    // Frames a tint must last before it is baked.
    static constexpr uint64_t STEADY_FRAMES = 30;

    // The sprite under this key is drawn in this tint (packed RGB) in this frame; true once the
    // tint has lasted long enough.
    bool steady(const std::string& sprite, uint32_t rgb, uint64_t frame);
    // Forgets sprites not drawn for a while.
    void endFrame(uint64_t frame);
    size_t tracked() const { return seen_.size(); }

  private:
    struct Seen {
        uint32_t rgb;
        uint64_t since;
        uint64_t last;
    };
    std::unordered_map<std::string, Seen> seen_;
};

}  // namespace platform
