#include "platform/ui/UiRenderer.h"

namespace platform {

void UiRenderer::append(Context&, DrawList&) {}

}  // namespace platform
