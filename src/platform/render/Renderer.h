#pragma once
#include "platform/backend/DrawList.h"

namespace platform {

class Context;

// Collects what the scene shows into a draw list: world sprites by sorting layer and order,
// then the UI canvases by sort order.
class Renderer {
public:
    static DrawList build(Context& ctx);
};

}  // namespace platform
