#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vector3.h"

namespace platform {

class SceneObject;

// Position, rotation about z (degrees, counter-clockwise) and scale, relative to the parent.
// Turns about x and y tip an object out of the screen's plane: only the UI draws them, as the
// foreshortening a flat element shows when it swings.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    SceneObject& object() const { return owner_; }
    Transform* parent() const { return parent_; }
    const std::vector<Transform*>& children() const { return children_; }

    Vector3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vector3& p) {
        localPosition_ = p;
        ++version_;
    }
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        ++version_;
    }
    // Degrees about x, y and z; z is the local rotation.
    Vector3 localEulerAngles() const { return {tiltX_, tiltY_, localRotation_}; }
    void setLocalEulerAngles(const Vector3& e);
    // How much of the width (x) and height (y) the tip leaves on screen.
    Vector3 foreshortening() const;
    Vector3 localScale() const { return localScale_; }
    void setLocalScale(const Vector3& s) {
        localScale_ = s;
        ++version_;
    }

    Vector3 position() const;
    void setPosition(const Vector3& p);
    float rotation() const;
    void setRotation(float degrees);
    Vector3 lossyScale() const;

    // The local y axis in world space: where the head of a sprite points.
    Vector3 up() const;
    Vector3 right() const;

    Vector3 localToWorld(const Vector3& local) const;
    Vector3 worldToLocal(const Vector3& world) const;

    // Re-parents; keepWorld keeps the world placement instead of the local one.
    void setParent(Transform* parent, bool keepWorld = false);
    void setSiblingIndex(int index);

    // Changes whenever the local placement or the parent does: what is worked out from the
    // world placement can be kept while no version on the way to the root changes.
    uint32_t version() const { return version_; }

private:
    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    float localRotation_ = 0;
    float tiltX_ = 0, tiltY_ = 0;
    Vector3 localScale_ = Vector3::one();
    uint32_t version_ = 0;
};

}  // namespace platform
