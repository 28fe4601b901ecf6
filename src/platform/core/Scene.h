#pragma once
#include <cstdint>
#include <memory>
#include <string>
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
    // The first active T that also passes the test.
    template <class T, class Pred>
    T* findOf(Pred pred) const {
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t && usable(*c) && pred(*t)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> findAllOf() const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (auto* t = dynamic_cast<T*>(c); t && usable(*c)) out.push_back(t);
        }
        return out;
    }

    // The inactive root that holds the templates' prototypes. Nothing below it is listed in
    // objects(), found, woken, updated or drawn, and a scene change keeps it.
    SceneObject& prototypes();

    const std::vector<SceneObject*>& objects() const { return order_; }
    // Shared with every handle into this scene.
    std::shared_ptr<const Generations> generations() const { return generations_; }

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
    bool usable(const Component& c) const;
    void registerComponent(Component& c) { components_.push_back(&c); }
    void markDestroyed(SceneObject& obj);
    SceneObject& make(const std::string& name, bool prototype);

    Context& context_;
    std::vector<Slot> slots_;
    std::shared_ptr<Generations> generations_;
    std::vector<uint32_t> freeSlots_;
    std::vector<SceneObject*> order_;
    std::vector<Component*> components_;
    std::vector<uint32_t> pendingFree_;
    std::vector<uint32_t> kept_;
    SceneObject* prototypes_ = nullptr;
};

}  // namespace platform
