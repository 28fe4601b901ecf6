/*
 * Walks the nodes in the order UiTree::collect returns them and lets each active, enabled Graphic
 * append its own draw items.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/core/Context.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"

namespace platform {

void UiRenderer::append(Context& ctx, DrawList& list) {
    for (const UiNode& node : UiTree::collect(ctx)) {
        for (Graphic* graphic : node.object->getAll<Graphic>()) {
            if (graphic->isActiveAndEnabled()) graphic->appendTo(list, node);
        }
    }
}

}  // namespace platform
