#include "platform/render/Renderer.h"

#include <algorithm>

#include "platform/backend/Backend.h"
#include "platform/core/Context.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/ui/UiRenderer.h"

namespace platform {

namespace {

// Active, enabled drawables back to front; the stable sort keeps creation order for ties.
std::vector<Drawable*> drawOrder(Context& ctx) {
    std::vector<Drawable*> list = ctx.scene().findAllOf<Drawable>();
    std::erase_if(list, [](Drawable* d) { return !d->isActiveAndEnabled(); });
    std::stable_sort(list.begin(), list.end(), [](const Drawable* a, const Drawable* b) {
        if (a->sortingLayerIndex() != b->sortingLayerIndex())
            return a->sortingLayerIndex() < b->sortingLayerIndex();
        return a->sortingOrder < b->sortingOrder;
    });
    return list;
}

}  // namespace

DrawList Renderer::build(Context& ctx) {
    DrawList list;
    Vector2 screen = ctx.backend().screenSize();
    list.viewport = {0, 0, screen.x, screen.y};
    list.barColor = Camera::barColor(ctx);
    if (Camera* camera = Camera::main(ctx)) {
        list.clearColor = camera->backgroundColor;
        list.viewport = camera->pixelRect();
        for (Drawable* d : drawOrder(ctx))
            d->draw(*camera, list.items);
        // The world stays inside the camera's viewport, never on the bars.
        for (DrawItem& item : list.items)
            item.clip = list.viewport;
    }
    UiRenderer::append(ctx, list);
    return list;
}

}  // namespace platform
