#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

class Component;
class SceneObject;

// What a copy of scene objects made of each original, and the handles made while the copy was
// being built, so a handle into the copied subtree can be pointed at the copy once it stands.
class HandleRemap {
public:
    // Points one handle at the copy of its target, if its target was copied.
    using Retarget = void (*)(void* handle, const HandleRemap& remap);

    void add(const SceneObject& original, SceneObject& copy) { objects_.add(&original, &copy); }
    void add(const Component& original, Component& copy) { components_.add(&original, &copy); }
    // The copy of an original; none when it was not copied.
    SceneObject* copyOf(const SceneObject* original) const { return objects_.find(original); }
    Component* copyOf(const Component* original) const { return components_.find(original); }

    // A handle took its value from another while the copy was being built; it goes away.
    void note(void* handle, Retarget retarget) { handles_[handle] = retarget; }
    void forget(void* handle) { handles_.erase(handle); }
    // Retargets every noted handle; run once the copy is complete and no longer noting.
    void retargetAll();

private:
    // Pairs in the order they were added, sorted by original on the first look-up (they come
    // once the copy stands): a copy of one small object costs no hash table. The latest pair
    // of an original wins.
    template <class T>
    class Pairs {
    public:
        void add(const T* original, T* copy);
        T* find(const T* original) const;

    private:
        mutable std::vector<std::pair<const T*, T*>> list_;
        mutable bool sorted_ = true;
    };

    Pairs<SceneObject> objects_;
    Pairs<Component> components_;
    std::unordered_map<void*, Retarget> handles_;
};

}  // namespace platform
