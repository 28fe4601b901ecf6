#pragma once
#include "platform/backend/DrawList.h"

namespace platform {

class Context;

// Appends the UI canvases, by sort order, after the world sprites.
class UiRenderer {
public:
    static void append(Context& ctx, DrawList& list);
};

}  // namespace platform
