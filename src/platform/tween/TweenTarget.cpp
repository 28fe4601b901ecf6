/*
 * Sets up the two halves of a target: the address that matches compares, and the scene object
 * whose life it follows.
 */
#include "platform/tween/TweenTarget.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace platform {

TweenTarget::TweenTarget(SceneObject& object) : key_(&object), owner_(&object) {}

TweenTarget::TweenTarget(Component& component) : key_(&component), owner_(&component.object()) {}

TweenTarget::TweenTarget(Transform& transform) : TweenTarget(transform.object()) {}

}  // namespace platform
