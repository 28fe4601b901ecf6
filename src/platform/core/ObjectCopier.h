#pragma once
#include "platform/core/HandleRemap.h"

namespace platform {

class SceneObject;

// Deep copies of scene objects: the object and its descendants with their names, tags, active
// flags, placement and every component (RectTransform included), each copied by its copy
// constructor. Handles in the copied components that point into the copied subtree point at
// the copies; others keep their target; owned callbacks (event listeners) stay behind. The
// copy wakes as a whole once it stands: the components' creation steps run then, if it is
// active, and their start steps before their first update, as on a fresh object.
class ObjectCopier {
public:
    // A copy of original below parent (none: at the root); parent may lie inside original. A
    // component whose type cannot be copied is left out, with an error in the log.
    static SceneObject& copy(const SceneObject& original, SceneObject* parent);

private:
    explicit ObjectCopier(SceneObject& root) : root_(root) {}
    void fill(const SceneObject& original, SceneObject& copy);
    void copyComponents(const SceneObject& original, SceneObject& copy);

    SceneObject& root_;
    HandleRemap remap_;
};

}  // namespace platform
