#pragma once
#include "platform/core/Ref.h"

namespace platform {

class Component;
class Transform;

// What a tween animates: a scene object or one of its components. It names the tween for
// per-target pause and kill, and ends the tween once the object is destroyed. A default
// target is no object: such a tween lives until it ends or is killed.
class TweenTarget {
public:
    TweenTarget() = default;
    TweenTarget(SceneObject& object);
    TweenTarget(Component& component);
    // A transform is animated on behalf of its object.
    TweenTarget(Transform& transform);

    // False once the object is destroyed; a target of no object is always alive.
    bool alive() const { return !key_ || owner_; }
    // Same object or component, and still alive.
    bool matches(const TweenTarget& other) const { return key_ && key_ == other.key_ && alive(); }

private:
    const void* key_ = nullptr;
    Ref<SceneObject> owner_;
};

}  // namespace platform
