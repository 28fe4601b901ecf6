#pragma once
#include <functional>
#include <utility>

#include "platform/core/Fault.h"
#include "platform/core/Ref.h"

namespace platform {

class SceneObject;

// A callback kept for an owner: the scene object it is bound to (a component binds the object
// it sits on). Once the owner has died the callback is never called again and whoever keeps it
// drops it. Only calls meant to outlive their caller are unowned, and say so at the call site.
// A callback stays with what it was added to: an owned one copied along with a copy of scene
// objects (a listener of a copied button) is left empty, so the copy starts with no listeners.
template <class... Args>
class Callback {
public:
    using Function = std::function<void(Args...)>;

    Callback() = default;
    template <class Owner>
    Callback(Owner& owner, Function fn) : owner_(ownerObject(owner)), fn_(std::move(fn)) {}

    static Callback unowned(Function fn) {
        Callback c;
        c.unowned_ = true;
        c.fn_ = std::move(fn);
        return c;
    }

    Callback(const Callback& other) { copyFrom(other); }
    Callback& operator=(const Callback& other) {
        if (this != &other) copyFrom(other);
        return *this;
    }
    Callback(Callback&&) = default;
    Callback& operator=(Callback&&) = default;

    // It has something to call and its owner (if it has one) still lives.
    bool alive() const { return fn_ && (unowned_ || owner_); }
    explicit operator bool() const { return alive(); }

    // Calls it if it is alive; false when it is dead and should be dropped.
    bool operator()(Args... args) const {
        if (!alive()) return false;
        // A copy: the call may replace or drop the stored callback.
        Function fn = fn_;
        try {
            fn(std::forward<Args>(args)...);
        } catch (...) {
            Fault::report(owner_.get(), "callback", std::current_exception());
        }
        return true;
    }

private:
    void copyFrom(const Callback& other) {
        bool keep = !other.owner_.inObjectCopy();
        owner_ = keep ? other.owner_ : Ref<SceneObject>();
        unowned_ = keep && other.unowned_;
        fn_ = keep ? other.fn_ : Function();
    }

    template <class Owner>
    static Ref<SceneObject> ownerObject(Owner& owner) {
        if constexpr (std::is_base_of_v<SceneObject, Owner>) {
            return Ref<SceneObject>(&owner);
        } else {
            return Ref<SceneObject>(&owner.object());
        }
    }

    Ref<SceneObject> owner_;
    bool unowned_ = false;
    Function fn_;
};

}  // namespace platform
