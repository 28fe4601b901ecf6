#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, uint32_t slot, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return scene_; }
    uint32_t slot() const { return slot_; }
    bool destroyed() const { return destroyed_; }
    // Part of a template's prototype: kept out of the scene's lists, never woken.
    bool isPrototype() const { return prototype_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Adds a component; init (if given) runs before its creation step, which runs at once
    // when the object is active in the hierarchy.
    template <class T, class Init = std::nullptr_t>
    T& add(Init&& init = nullptr) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>();
        T& c = *owned;
        // Known to its object before the set-up runs, so the set-up may bind callbacks to it.
        c.object_ = this;
        if constexpr (std::is_copy_constructible_v<T>) c.copy_ = &Component::copyAs<T>;
        c.hearsContacts_ = overridesTriggers<T>();
        c.updates_ = overridesUpdate<T>();
        if constexpr (!std::is_same_v<std::decay_t<Init>, std::nullptr_t>) init(c);
        attach(std::move(owned));
        return c;
    }

    template <class T>
    T* get() const {
        for (auto& c : components_) {
            if (auto* t = as<T>(*c); t && !c->destroyed_) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first; includeInactive looks into inactive ones.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = get<T>()) return t;
        for (Transform* child : transform_.children()) {
            if (T* t = child->object().getInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_) {
            if (auto* t = as<T>(*c); t && !c->destroyed_) out.push_back(t);
        }
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // A descendant by name or by path ("Panel/Text"), skipping destroyed ones.
    SceneObject* findChild(const std::string& path) const;
    // The T on the child at this path; none when either is missing.
    template <class T>
    T* getInChild(const std::string& path) const {
        SceneObject* child = findChild(path);
        return child ? child->get<T>() : nullptr;
    }

private:
    friend class Scene;
    friend class ObjectCopier;
    // Most look-ups ask for a component's own class, which a type comparison settles; a final
    // class is never a base of another, so nothing else can be one. The classes found not to
    // be a T are remembered (a few, per thread): a failed cast walks the whole class tree, and
    // a decoration's look-ups pass its renderer and collider every time.
    template <class T>
    static T* as(Component& c) {
        if constexpr (std::is_base_of_v<Component, T>) {
            const std::type_info& type = typeid(c);
            if (type == typeid(T)) return static_cast<T*>(&c);
            if constexpr (std::is_final_v<T>) {
                return nullptr;
            } else {
                thread_local std::vector<const std::type_info*> notT;
                if (std::find(notT.begin(), notT.end(), &type) != notT.end()) return nullptr;
                T* t = dynamic_cast<T*>(&c);
                if (!t && notT.size() < NOT_A_KEPT) notT.push_back(&type);
                return t;
            }
        }
        return dynamic_cast<T*>(&c);
    }
    static constexpr size_t NOT_A_KEPT = 8;
    // A type that inherits a call names it as Component's member; one whose override cannot be
    // seen from here (not public) counts as overriding.
    template <class T>
    static constexpr bool overridesTriggers() {
        using Call = void (Component::*)(BoxCollider2D&);
        if constexpr (requires {
                          &T::onTriggerEnter2D;
                          &T::onTriggerExit2D;
                      }) {
            return !std::is_same_v<decltype(&T::onTriggerEnter2D), Call> ||
                   !std::is_same_v<decltype(&T::onTriggerExit2D), Call>;
        } else {
            return true;
        }
    }
    template <class T>
    static constexpr bool overridesUpdate() {
        if constexpr (requires { &T::update; })
            return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
        else
            return true;
    }
    void attach(std::unique_ptr<Component> c);
    void wakeComponents();
    void notifyEnabled(bool enabled);

    Scene& scene_;
    uint32_t slot_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool destroyed_ = false;
    bool prototype_ = false;
    // activeInHierarchy() as of the scene's hierarchy revision activeSeen_.
    mutable uint64_t activeSeen_ = 0;
    mutable bool activeCached_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform
