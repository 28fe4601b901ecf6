#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/notify/Notification.h"
#include "platform/routine/Routine.h"

namespace platform {

class Context;
class SceneObject;
class Transform;
class BoxCollider2D;

// Behaviour attached to a scene object. The engine calls awake() when it is created (on an
// active object), start() once before its first update(), update() every frame while the
// object is active and the component enabled, onApplicationPause() when the app goes to the
// background or comes back.
class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Context& context() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool e);
    bool isActiveAndEnabled() const;

    virtual void awake() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onTriggerEnter2D(BoxCollider2D& /*other*/) {}
    virtual void onTriggerExit2D(BoxCollider2D& /*other*/) {}

    // Named notifications: a component declares which names it handles.
    template <class C>
    void handles(const std::string& name, void (C::*fn)(const Notification&)) {
        C* self = static_cast<C*>(this);
        handlers_[name] = [self, fn](const Notification& n) { (self->*fn)(n); };
    }
    bool handlesName(const std::string& name) const { return handlers_.count(name) > 0; }
    void deliver(const Notification& n);

    // Starts a routine owned by this component: it runs at once up to its first wait and
    // stops when the object is destroyed or deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

  protected:
    Component() = default;

  private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    std::unordered_map<std::string, std::function<void(const Notification&)>> handlers_;
};

}  // namespace platform
