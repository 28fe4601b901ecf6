#pragma once
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/notify/Notification.h"
#include "platform/notify/NotificationName.h"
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
//
// A component can be copied with its object (ObjectCopier) when its type is copy-constructible:
// its members are copied, handles into the copied objects point at the copies, and owned
// callbacks are left behind. Live state that a copy must not take over is held in a Fresh<T>;
// a member that cannot be shared with a copy at all (a raw pointer into its own object, a
// function that captures `this`) needs a copy constructor of its own, or a deleted one.
class Component {
public:
    virtual ~Component() = default;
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

    // A component whose type overrides a trigger call hears every contact of its object; this
    // narrows it to contacts with objects of the tag (once per tag). Pairs of objects that no
    // component hears are never tested.
    void hearContactsWith(const std::string& tag);
    // Whether this component hears a contact with an object of the tag.
    bool hearsContactWith(const std::string& tag) const;
    bool hearsContacts() const { return hearsContacts_; }
    bool hearsEveryContact() const { return hearsContacts_ && contactTags_.empty(); }
    const std::vector<std::string>& contactTags() const { return contactTags_; }

    // Named notifications: a component declares which names it handles; a notification posted
    // to an observer reaches every component of its object that handles the name.
    template <class C>
    void handles(NotificationName name, void (C::*fn)(const Notification&)) {
        // Called on the component it is delivered to, so a copied table calls the copy.
        handler(name) = [fn](Component& self, const Notification& n) { (static_cast<C&>(self).*fn)(n); };
    }
    // Handles the name and observes it on the default centre.
    template <class C>
    void observe(NotificationName name, void (C::*fn)(const Notification&)) {
        handles(name, fn);
        observeOnDefaultCenter(name);
    }
    bool handlesName(const std::string& name) const { return handlerOf(name) != nullptr; }
    void deliver(const Notification& n);

    // Starts a routine owned by this component: it runs at once up to its first wait and
    // stops when the object is destroyed or deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

protected:
    Component() = default;
    // The settings of the original (enabled, handled names) on a component that is on no object
    // yet and has not woken.
    Component(const Component& other)
        : copy_(other.copy_),
          enabled_(other.enabled_),
          updates_(other.updates_),
          hearsContacts_(other.hearsContacts_),
          contactTags_(other.contactTags_),
          handlers_(other.handlers_) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend class ObjectCopier;
    using Copy = std::unique_ptr<Component> (*)(const Component& original);

    using Handler = std::function<void(Component&, const Notification&)>;

    void observeOnDefaultCenter(NotificationName name);
    Handler& handler(NotificationName name);
    const Handler* handlerOf(const std::string& name) const;

    template <class T>
    static std::unique_ptr<Component> copyAs(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    // Set when the component is added; none for a type that cannot be copied.
    Copy copy_ = nullptr;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    // Set when the component is added, from its type: whether it has an update of its own, and
    // whether it hears contacts.
    bool updates_ = true;
    bool hearsContacts_ = false;
    std::vector<std::string> contactTags_;
    // By name (names are constants); a component handles a name or two, and thousands of
    // decorations each keep theirs.
    std::vector<std::pair<NotificationName, Handler>> handlers_;
};

}  // namespace platform
