#pragma once
#include <exception>
#include <string>

namespace platform {

class Component;
class SceneObject;

// Faults stay where they happen: a step that throws is logged with who threw it and the frame
// goes on.
class Fault {
public:
    // Runs one step of a component; a throw is logged with the component's type, the object's
    // path and the step's name.
    template <class F>
    static void guard(Component& component, const char* step, F&& f) {
        try {
            f();
        } catch (...) {
            report(component, step, std::current_exception());
        }
    }

    static void report(const Component& component, const char* step, std::exception_ptr fault);
    // A fault in a callback: its owner's path when it has one.
    static void report(const SceneObject* owner, const char* step, std::exception_ptr fault);
    // "Canvas/StatusView/NameText": the object's names from the root down.
    static std::string pathOf(const SceneObject& obj);
};

}  // namespace platform
