#pragma once
#include <unordered_map>

namespace platform {

class Component;
class SceneObject;

// What a copy of scene objects made of each original, and the handles made while the copy was
// being built, so a handle into the copied subtree can be pointed at the copy once it stands.
class HandleRemap {
public:
    // Points one handle at the copy of its target, if its target was copied.
    using Retarget = void (*)(void* handle, const HandleRemap& remap);

    void add(const SceneObject& original, SceneObject& copy) { objects_[&original] = &copy; }
    void add(const Component& original, Component& copy) { components_[&original] = &copy; }
    // The copy of an original; none when it was not copied.
    SceneObject* copyOf(const SceneObject* original) const;
    Component* copyOf(const Component* original) const;

    // A handle took its value from another while the copy was being built; it goes away.
    void note(void* handle, Retarget retarget) { handles_[handle] = retarget; }
    void forget(void* handle) { handles_.erase(handle); }
    // Retargets every noted handle; run once the copy is complete and no longer noting.
    void retargetAll();

private:
    std::unordered_map<const SceneObject*, SceneObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
    std::unordered_map<void*, Retarget> handles_;
};

}  // namespace platform
