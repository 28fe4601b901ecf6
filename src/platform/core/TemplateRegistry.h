#pragma once
#include <functional>
#include <map>
#include <string>

namespace platform {

class SceneObject;
class Context;

// Template objects by resource path ("Prefabs/UIs/DialogView"): builders assembled in code.
class TemplateRegistry {
  public:
    using Builder = std::function<SceneObject&(Context&, SceneObject* parent)>;

    void add(const std::string& resourcePath, Builder builder) {
        builders_[resourcePath] = std::move(builder);
    }
    bool has(const std::string& resourcePath) const { return builders_.count(resourcePath) > 0; }
    // Builds a new instance; none (with an error in the log) for an unknown path.
    SceneObject* instantiate(Context& ctx, const std::string& resourcePath,
                             SceneObject* parent = nullptr) const;

  private:
    std::map<std::string, Builder> builders_;
};

}  // namespace platform
