/*
 * Copies an object and its subtree in two steps: fill builds the objects and components depth
 * first, recording what each original became, and then the handles noted meanwhile are pointed
 * into the copy. The root is kept inactive throughout and takes the original's active flag at the
 * end.
 */
#include "platform/core/ObjectCopier.h"

#include <utility>

#include "platform/core/Context.h"
#include "platform/core/Fault.h"
#include "platform/core/TypeName.h"

namespace platform {

namespace {
// Handles copied while it lives report to the remap.
class RemapScope {
public:
    RemapScope(Generations& generations, HandleRemap& remap)
        : generations_(generations), previous_(std::exchange(generations.remap, &remap)) {}
    // Puts back the earlier remap rather than null, so a copy made during another one of the same
    // scene leaves the outer one still noting.
    ~RemapScope() { generations_.remap = previous_; }
    RemapScope(const RemapScope&) = delete;
    RemapScope& operator=(const RemapScope&) = delete;

private:
    Generations& generations_;
    HandleRemap* previous_;
};
}  // namespace

SceneObject& ObjectCopier::copy(const SceneObject& original, SceneObject* parent) {
    Scene& scene = original.scene();
    SceneObject& root = scene.create(original.name_, parent);
    // Nothing wakes before the whole copy stands and its handles point into it.
    root.active_ = false;
    root.scene().hierarchyChanged();
    ObjectCopier copier(root);
    {
        // Ends before retargetAll, which therefore runs with this remap no longer collecting
        // handles.
        RemapScope scope(*scene.generations_, copier.remap_);
        try {
            copier.fill(original, root);
        } catch (...) {
            // A half-built copy is not left in the scene; the caller gets the exception.
            scene.destroy(root);
            throw;
        }
    }
    copier.remap_.retargetAll();
    // A copy of a hidden original stays hidden.
    root.setActive(original.active_);
    return root;
}

void ObjectCopier::fill(const SceneObject& original, SceneObject& copy) {
    remap_.add(original, copy);
    copy.tag_ = original.tag_;
    Transform& t = copy.transform();
    t.setLocalPosition(original.transform().localPosition());
    t.setLocalEulerAngles(original.transform().localEulerAngles());
    t.setLocalScale(original.transform().localScale());
    copyComponents(original, copy);
    for (Transform* child : original.transform().children()) {
        const SceneObject& from = child->object();
        // The copy itself, when it is made inside its original.
        if (from.destroyed_ || &from == &root_) continue;
        SceneObject& to = copy.scene().create(from.name_, &copy);
        // Set directly, not through setActive, since the root above is still inactive.
        to.active_ = from.active_;
        to.scene().hierarchyChanged();
        fill(from, to);
    }
}

void ObjectCopier::copyComponents(const SceneObject& original, SceneObject& copy) {
    copy.components_.reserve(copy.components_.size() + original.components_.size());
    for (const auto& owned : original.components_) {
        const Component& c = *owned;
        if (c.destroyed_) continue;
        // A component without a copy function is logged and left out, while the rest of the object
        // is still copied.
        if (!c.copy_) {
            copy.scene().context().log().error("cannot copy " + typeName(typeid(c)) + " on " +
                                               Fault::pathOf(original));
            continue;
        }
        std::unique_ptr<Component> duplicate = c.copy_(c);
        // Recorded before attach takes ownership, as duplicate is null after the move.
        remap_.add(c, *duplicate);
        copy.attach(std::move(duplicate));
    }
}

}  // namespace platform
