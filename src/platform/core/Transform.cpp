/*
 * Converts between a node's own frame and the world by walking up the parent chain. Going out, a
 * point is scaled, rotated in the x-y plane and shifted at each level; going in, the same steps
 * are undone in reverse. World values are worked out on each call, and their setters convert to
 * local ones first.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {
Vector3 rotate(const Vector3& v, float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 Transform::localToWorld(const Vector3& local) const {
    Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    // With scale 2, rotation 90 and position (5, 0, 0), the local point (1, 0, 0) becomes (2, 0,
    // 0), then (0, 2, 0), then (5, 2, 0).
    Vector3 inParent = rotate(scaled, localRotation_) + localPosition_;
    return parent_ ? parent_->localToWorld(inParent) : inParent;
}

Vector3 Transform::worldToLocal(const Vector3& world) const {
    Vector3 inParent = parent_ ? parent_->worldToLocal(world) : world;
    Vector3 v = rotate(inParent - localPosition_, -localRotation_);
    // An axis scaled to zero has lost its coordinate, so it reads as 0 instead of dividing by
    // zero.
    auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorld(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& p) {
    setLocalPosition(parent_ ? parent_->worldToLocal(p) : p);
}

float Transform::rotation() const {
    return localRotation_ + (parent_ ? parent_->rotation() : 0.0f);
}

void Transform::setRotation(float degrees) {
    setLocalRotation(degrees - (parent_ ? parent_->rotation() : 0.0f));
}

void Transform::setLocalEulerAngles(const Vector3& e) {
    tiltX_ = e.x;
    tiltY_ = e.y;
    setLocalRotation(e.z);
}

Vector3 Transform::foreshortening() const {
    // A tilt about one axis shortens the other: a tiltX_ of 60 halves the height. The tilts do not
    // enter localToWorld.
    return {std::cos(tiltY_ * Mathf::Deg2Rad), std::cos(tiltX_ * Mathf::Deg2Rad), 1};
}

Vector3 Transform::lossyScale() const {
    Vector3 p = parent_ ? parent_->lossyScale() : Vector3::one();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Vector3 Transform::up() const {
    return rotate({0, 1, 0}, rotation());
}

Vector3 Transform::right() const {
    return rotate({1, 0, 0}, rotation());
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    owner_.scene().hierarchyChanged();
    // The world values depend on the old parent chain, so they are read before the links change.
    Vector3 world = position();
    float worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    ++version_;
    if (parent_) parent_->children_.push_back(this);
    if (!keepWorld) return;
    setPosition(world);
    setRotation(worldRot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    auto safeDiv = [](float a, float b) { return b == 0 ? 0 : a / b; };
    // A world scale of 2 below a parent of scale 4 gives a local scale of 0.5.
    setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    // The range is that of the list without this node: among 3 siblings, index 9 becomes 2, the
    // last place.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

}  // namespace platform
