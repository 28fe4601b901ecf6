#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Generations.h"

namespace platform {

class Component;
class Context;
class SceneObject;

// Every scene object of a run, in creation order. Destruction hides an object at once and
// frees it at the end of the frame.
class Scene {
public:
    explicit Scene(Context& context);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Context& context() const { return context_; }

    // An object created below a prototype is part of that prototype.
    SceneObject& create(const std::string& name, SceneObject* parent = nullptr);
    void destroy(SceneObject& obj);
    void keepAcrossScenes(SceneObject& obj);
    bool keptAcrossScenes(const SceneObject& obj) const;
    // A new scene: every object not kept across scenes is destroyed.
    void changeScene();

    // First active match in creation order.
    SceneObject* find(const std::string& name) const;
    SceneObject* findPath(const std::string& path) const;
    SceneObject* findWithTag(const std::string& tag) const;
    template <class T>
    T* findOf() const {
        return findOf<T>([](const T&) { return true; });
    }
    // The first active T that also passes the test. Finds by type go through an index of the
    // components by the types asked for, so they never test every component.
    template <class T, class Pred>
    T* findOf(Pred pred) const {
        const auto& list = ofType<T>();
        // By index: a test may add components, which joins them to this list.
        for (size_t i = 0; i < list.size(); ++i) {
            auto [c, t] = list[i];
            if (usable(*c) && pred(*static_cast<T*>(t))) return static_cast<T*>(t);
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAllOf() const {
        std::vector<T*> out;
        for (auto [c, t] : ofType<T>()) {
            if (usable(*c)) out.push_back(static_cast<T*>(t));
        }
        return out;
    }

    // The inactive root that holds the templates' prototypes. Nothing below it is listed in
    // objects(), found, woken, updated or drawn, and a scene change keeps it.
    SceneObject& prototypes();

    const std::vector<SceneObject*>& objects() const { return order_; }
    // Shared with every handle into this scene.
    std::shared_ptr<const Generations> generations() const { return generations_; }
    // An object was activated, deactivated, destroyed or moved to another parent: what objects
    // keep of their place in the hierarchy is out of date, and a component may be able to start.
    void hierarchyChanged() {
        ++hierarchyRevision_;
        startsDue_ = true;
    }
    // A component was enabled: it may be able to start.
    void startsMayBeDue() { startsDue_ = true; }

    // Frame phases.
    void runStarts();
    void runUpdates();
    void sendPause(bool paused);
    void flushDestroyed();
    // Destroys everything at once (end of a run).
    void clear();

private:
    friend class SceneObject;
    friend class ObjectCopier;
    struct Slot {
        std::unique_ptr<SceneObject> object;
    };
    // The components that are a T, in creation order, each with its T.
    using Typed = std::vector<std::pair<Component*, void*>>;
    struct TypeList {
        void* (*cast)(Component&);  // the T of a component, or null
        Typed items;
        void offer(Component& c);
    };
    // The lists a component of one class joins, found once per class: lists are only ever
    // added, so the first `checked` of typeLists_ have been tried.
    struct Membership {
        size_t checked = 0;
        std::vector<TypeList*> lists;
    };
    // A component beside its class's lists, so filling a new list reads no component that
    // does not join it.
    struct Registered {
        Component* component;
        Membership* kind;
    };
    template <class T>
    const Typed& ofType() const {
        auto [it, added] = byType_.try_emplace(std::type_index(typeid(T)));
        if (added) {
            it->second.cast = [](Component& c) -> void* { return dynamic_cast<T*>(&c); };
            typeLists_.push_back(&it->second);
            fillNewest(it->second);
        }
        return it->second.items;
    }
    void catchUp(Membership& kind, Component& c) const;
    void fillNewest(TypeList& list) const;
    bool usable(const Component& c) const;
    void registerComponent(Component& c);
    void markDestroyed(SceneObject& obj);
    SceneObject& make(const std::string& name, bool prototype);

    Context& context_;
    std::vector<Slot> slots_;
    std::shared_ptr<Generations> generations_;
    std::vector<uint32_t> freeSlots_;
    std::vector<SceneObject*> order_;
    std::vector<Registered> components_;
    // Of those, the ones not started yet, and the ones with an update of their own.
    std::vector<Component*> unstarted_;
    std::vector<Component*> updating_;
    // Filled for a type when it is first asked for; the lists are stable across rehashing.
    mutable std::unordered_map<std::type_index, TypeList> byType_;
    mutable std::vector<TypeList*> typeLists_;
    // By the address of the class's type_info: a class seen under two addresses only costs
    // a second look.
    mutable std::unordered_map<const std::type_info*, Membership> memberships_;
    std::vector<uint32_t> pendingFree_;
    std::vector<uint32_t> kept_;
    SceneObject* prototypes_ = nullptr;
    uint64_t hierarchyRevision_ = 1;
    // Whether anything since the last look could let an unstarted component start.
    bool startsDue_ = false;
};

}  // namespace platform
