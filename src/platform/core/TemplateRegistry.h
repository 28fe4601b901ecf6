#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"

namespace platform {

class SceneObject;
class Context;

// Template objects by resource path ("Prefabs/UIs/DialogView"): builders assembled in code. A
// builder makes the template below the parent it is given. It runs once, on the first
// instantiation, into a prototype kept out of the scene (Scene::prototypes); every instance is
// a whole copy of that prototype.
class TemplateRegistry {
public:
    using Builder = std::function<SceneObject&(Context&, SceneObject* parent)>;

    // Registering a path again drops the prototype built from the old builder.
    void add(const std::string& resourcePath, Builder builder);
    bool has(const std::string& resourcePath) const { return entries_.count(resourcePath) > 0; }
    // A new instance; none (with an error in the log) for an unknown path.
    SceneObject* instantiate(Context& ctx, std::string_view resourcePath, SceneObject* parent = nullptr);
    // The template itself, built on first use: what is changed on it carries into every later
    // instance. None (with an error in the log) for an unknown path.
    SceneObject* load(Context& ctx, std::string_view resourcePath);

private:
    struct Entry {
        Builder builder;
        Ref<SceneObject> prototype;
    };
    static SceneObject& prototype(Context& ctx, Entry& entry);

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace platform
