#include "platform/render/Renderer.h"

namespace platform {

DrawList Renderer::build(Context&) { return {}; }

}  // namespace platform
