/*
 * Connects a component to its surroundings: the transform comes from its object, and the context
 * and routines through that object's scene, so object_ must be set before these are used.
 * Notification handlers sit in a short list searched by name, which both registering and
 * delivering go through.
 */
#include "platform/core/Component.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/core/Fault.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/notify/NotificationCenter.h"

namespace platform {

Transform& Component::transform() const {
    return object_->transform();
}

Context& Component::context() const {
    return object_->scene().context();
}

// The flag changes before the callback, so onEnable and onDisable already see the new value. They
// run only on a component that has woken, is not destroyed and sits on an active object; setting
// the same value again does nothing.
void Component::setEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    // Comes before the early return below, so the scene is told even when no callback follows.
    if (e) object_->scene().startsMayBeDue();
    if (!awoken_ || destroyed_ || !object_->activeInHierarchy()) return;
    Fault::guard(*this, e ? "onEnable" : "onDisable", [&] { e ? onEnable() : onDisable(); });
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::hearContactsWith(const std::string& tag) {
    if (std::find(contactTags_.begin(), contactTags_.end(), tag) == contactTags_.end())
        contactTags_.push_back(tag);
}

bool Component::hearsContactWith(const std::string& tag) const {
    if (!hearsContacts_) return false;
    // An empty tag list means every contact, so the first tag added narrows from all to one.
    return contactTags_.empty() ||
           std::find(contactTags_.begin(), contactTags_.end(), tag) != contactTags_.end();
}

void Component::deliver(const Notification& n) {
    if (destroyed_) return;
    if (const Handler* h = handlerOf(n.name)) (*h)(*this, n);
}

// Finds or adds the entry. A name registered twice keeps one entry, and the later function
// replaces the earlier. The reference lasts only until another entry is added, which may move the
// list.
Component::Handler& Component::handler(NotificationName name) {
    for (auto& [handled, h] : handlers_)
        if (handled == name) return h;
    return handlers_.emplace_back(name, Handler()).second;
}

const Component::Handler* Component::handlerOf(const std::string& name) const {
    for (const auto& [handled, h] : handlers_)
        if (handled.text() == name) return &h;
    return nullptr;
}

void Component::observeOnDefaultCenter(NotificationName name) {
    NotificationCenter::defaultCenter().addObserver(*this, name);
}

RoutineHandle Component::startRoutine(Routine routine) {
    return context().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) {
    context().routines().stop(handle);
}

void Component::stopAllRoutines() {
    context().routines().stopOwner(*this);
}

}  // namespace platform
