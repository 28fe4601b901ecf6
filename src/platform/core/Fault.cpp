/*
 * Turns a caught exception into one error line naming who threw it and in which step. Both
 * report() forms work out the culprit's name and hand it to write(), which keeps the lines already
 * logged in the Context's statics.
 */
#include "platform/core/Fault.h"

#include <unordered_set>

#include "platform/core/Component.h"
#include "platform/core/Context.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeName.h"

namespace platform {

namespace {
// The exception behind the pointer can only be examined by throwing it again and catching it by
// type.
std::string describe(std::exception_ptr fault) {
    try {
        std::rethrow_exception(fault);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

// The faults of one run already written: a step that breaks every frame writes its line once.
struct SeenFaults {
    std::unordered_set<std::string> lines;
};

void write(Context& ctx, const std::string& who, const char* step, std::exception_ptr fault) {
    std::string line = "fault in " + who + " (" + step + "): " + describe(fault);
    // The whole line is the key, so the same step failing with another message is logged again.
    if (ctx.statics<SeenFaults>().lines.insert(line).second) ctx.log().error(line);
}
}  // namespace

void Fault::report(const Component& component, const char* step, std::exception_ptr fault) {
    const SceneObject& obj = component.object();
    write(obj.scene().context(), typeName(typeid(component)) + " on " + pathOf(obj), step, fault);
}

void Fault::report(const SceneObject* owner, const char* step, std::exception_ptr fault) {
    // Without a current Context there is no log to write to, and the fault is dropped.
    if (!Context::hasCurrent()) return;
    write(Context::current(), owner ? "a callback of " + pathOf(*owner) : "an unowned callback", step, fault);
}

std::string Fault::pathOf(const SceneObject& obj) {
    std::string path = obj.name();
    // Each parent's name goes in front: NameText, StatusView/NameText, Canvas/StatusView/NameText.
    for (Transform* up = obj.transform().parent(); up; up = up->parent())
        path = up->object().name() + "/" + path;
    return path;
}

}  // namespace platform
