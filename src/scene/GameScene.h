#pragma once

namespace platform {
class Context;
}

namespace marlo {

// Assembles the one game scene in code.
class GameScene {
public:
    static void build(platform::Context& ctx);
};

}  // namespace marlo
