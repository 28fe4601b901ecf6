#pragma once
#include <optional>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/ui/UiNode.h"

namespace platform {

class Canvas;
class Context;

// The UI of the scene as it stands this frame: the canvases back to front and, under each, the
// active objects in hierarchy order (parents before children), with their geometry.
class UiTree {
public:
    // Active canvases by sort order, creation order among equals.
    static std::vector<Canvas*> canvases(Context& ctx);
    // Arranges the layout groups and returns every active object under an active canvas, in
    // draw order. A canvas below another canvas is left to its own turn.
    static std::vector<UiNode> collect(Context& ctx);
    // The geometry of one object from its canvas down, the layouts on the way arranged as they
    // stand; none outside any canvas.
    static std::optional<UiNode> nodeOf(SceneObject& obj);

    static UiNode root(Canvas& canvas);
    // The object's T when it is active and enabled.
    template <class T>
    static T* usable(const SceneObject& obj) {
        T* c = obj.get<T>();
        return c && c->isActiveAndEnabled() ? c : nullptr;
    }
    static UiNode child(const UiNode& parent, SceneObject& obj);
};

}  // namespace platform
