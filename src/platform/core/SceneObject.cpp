/*
 * Works out whether an object is active together with its ancestors, and turns changes of that
 * state into awake, onEnable and onDisable calls down the active part of its subtree. The answer
 * is cached against the scene's hierarchy revision, so whatever changes it has to call
 * Scene::hierarchyChanged. Component callbacks run through Fault::guard, in loops that go by index
 * or over copied child lists because a callback may add to them.
 */
#include "platform/core/SceneObject.h"

#include <sstream>

#include "platform/core/Fault.h"
#include "platform/core/Scene.h"

namespace platform {

SceneObject::SceneObject(Scene& scene, uint32_t slot, std::string name)
    : scene_(scene), slot_(slot), name_(std::move(name)), transform_(*this) {}

// Walks a copy, since setParent(nullptr) erases each child from the very list being read.
SceneObject::~SceneObject() {
    // Children are freed in the same pass; only cut the links.
    for (Transform* child : std::vector<Transform*>(transform_.children()))
        child->setParent(nullptr);
    transform_.setParent(nullptr);
}

// Asked for every component every frame: the answer is kept until the scene's hierarchy changes.
bool SceneObject::activeInHierarchy() const {
    // The scene's revision starts at 1 and activeSeen_ at 0, so the first call computes.
    if (activeSeen_ == scene_.hierarchyRevision_) return activeCached_;
    Transform* p = transform_.parent();
    activeCached_ = active_ && !destroyed_ && (!p || p->object().activeInHierarchy());
    activeSeen_ = scene_.hierarchyRevision_;
    return activeCached_;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    // Read before active_ changes: below an inactive parent both answers are false and no callback
    // runs.
    bool wasActive = activeInHierarchy();
    active_ = active;
    scene_.hierarchyChanged();
    bool nowActive = activeInHierarchy();
    if (nowActive && !wasActive) {
        wakeComponents();
        notifyEnabled(true);
    } else if (!nowActive && wasActive) {
        notifyEnabled(false);
    }
}

void SceneObject::wakeComponents() {
    // Components of objects that were inactive when they were added wake on first activation.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (!c.awoken_ && !c.destroyed_) {
            // Set before the call, so a nested wake cannot run awake twice.
            c.awoken_ = true;
            Fault::guard(c, "awake", [&] { c.awake(); });
        }
    }
    for (Transform* child : std::vector<Transform*>(transform_.children())) {
        // The child's own flag is enough, as its ancestors are already known to be active.
        if (child->object().active_) child->object().wakeComponents();
    }
}

void SceneObject::notifyEnabled(bool enabled) {
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.enabled_ && !c.destroyed_)
            Fault::guard(c, enabled ? "onEnable" : "onDisable",
                         [&] { enabled ? c.onEnable() : c.onDisable(); });
    }
    for (Transform* child : std::vector<Transform*>(transform_.children())) {
        if (child->object().active_) child->object().notifyEnabled(enabled);
    }
}

void SceneObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.object_ = this;
    components_.push_back(std::move(c));
    if (!prototype_) scene_.registerComponent(ref);
    if (activeInHierarchy()) {
        ref.awoken_ = true;
        Fault::guard(ref, "awake", [&] { ref.awake(); });
        // Tested after awake, which may have disabled or destroyed the component.
        if (ref.enabled_ && !ref.destroyed_) Fault::guard(ref, "onEnable", [&] { ref.onEnable(); });
    }
}

SceneObject* SceneObject::findChild(const std::string& path) const {
    std::string head = path, rest;
    if (auto slash = path.find('/'); slash != std::string::npos) {
        head = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    for (Transform* child : transform_.children()) {
        SceneObject& o = child->object();
        if (o.destroyed_ || o.name_ != head) continue;
        if (rest.empty()) return &o;
        // Siblings may share a name: for "Panel/Text", a first Panel without Text does not end the
        // search.
        if (SceneObject* found = o.findChild(rest)) return found;
    }
    return nullptr;
}

}  // namespace platform
