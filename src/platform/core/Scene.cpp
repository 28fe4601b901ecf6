/*
 * Owns a run's objects in numbered slots and takes their components through start, update, pause
 * and destruction. Destruction has two steps: markDestroyed runs the closing callbacks and raises
 * the slot's generation, and flushDestroyed later drops the pointers from the lists and frees the
 * memory. Code running between the two can still hold the pointers, so the loops here test the
 * destroyed flag. Finds by type use one list per type, extended as components register.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Fault.h"
#include "platform/core/SceneObject.h"

namespace platform {

Scene::Scene(Context& context) : context_(context), generations_(std::make_shared<Generations>()) {}

Scene::~Scene() {
    clear();
    // Handles share this block and can outlive the scene, so the end of the run is recorded there.
    generations_->open = false;
}

SceneObject& Scene::create(const std::string& name, SceneObject* parent) {
    SceneObject& obj = make(name, parent && parent->prototype_);
    if (parent) obj.transform().setParent(&parent->transform());
    // Prototype status comes from the parent, and such an object stays out of order_, which is
    // what hides it from the finds and from changeScene.
    if (!obj.prototype_) order_.push_back(&obj);
    return obj;
}

SceneObject& Scene::prototypes() {
    if (!prototypes_) {
        prototypes_ = &make("Prototypes", true);
        prototypes_->active_ = false;
        hierarchyChanged();
    }
    return *prototypes_;
}

SceneObject& Scene::make(const std::string& name, bool prototype) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
        // Grows in step with slots_, so one index serves both. A reused slot keeps its raised
        // number: after one destruction the next object in it has generation 2, while handles to
        // the old one hold 1.
        generations_->ofSlot.push_back(1);
    }
    slots_[slot].object = std::make_unique<SceneObject>(*this, slot, name);
    SceneObject& obj = *slots_[slot].object;
    obj.prototype_ = prototype;
    return obj;
}

void Scene::markDestroyed(SceneObject& obj) {
    if (obj.destroyed_) return;
    for (Transform* child : obj.transform().children())
        markDestroyed(child->object());
    // Read before the callbacks, so one that changes the object's activity does not decide whether
    // the components after it get onDisable.
    bool wasActive = obj.activeInHierarchy();
    for (auto& c : obj.components_) {
        if (wasActive && c->enabled_ && c->awoken_) Fault::guard(*c, "onDisable", [&] { c->onDisable(); });
        if (c->awoken_) Fault::guard(*c, "onDestroy", [&] { c->onDestroy(); });
        c->destroyed_ = true;
    }
    obj.destroyed_ = true;
    hierarchyChanged();
    // Raised only after the callbacks, so the number still matches the object's handles while they
    // run.
    ++generations_->ofSlot[obj.slot_];
    pendingFree_.push_back(obj.slot_);
}

void Scene::destroy(SceneObject& obj) {
    markDestroyed(obj);
}

void Scene::keepAcrossScenes(SceneObject& obj) {
    // Only a root object can be kept: a child is moved to the root, so its parent's end is not its own.
    obj.transform().setParent(nullptr, true);
    if (!keptAcrossScenes(obj)) kept_.push_back(obj.slot_);
}

bool Scene::keptAcrossScenes(const SceneObject& obj) const {
    return std::find(kept_.begin(), kept_.end(), obj.slot_) != kept_.end();
}

void Scene::changeScene() {
    // Walks a copy because the callbacks may create objects and so grow order_. Only roots are
    // tested, since markDestroyed takes the descendants along.
    for (SceneObject* obj : std::vector<SceneObject*>(order_)) {
        if (!obj->destroyed_ && !obj->transform().parent() && !keptAcrossScenes(*obj)) markDestroyed(*obj);
    }
}

SceneObject* Scene::find(const std::string& name) const {
    for (SceneObject* o : order_) {
        if (o->name_ == name && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

SceneObject* Scene::findPath(const std::string& path) const {
    auto slash = path.find('/');
    if (slash == std::string::npos) return find(path);
    // "A/B/C" splits into the root name "A" and the rest "B/C". When one active root named A lacks
    // the rest, the next one of that name is tried.
    std::string head = path.substr(0, slash), rest = path.substr(slash + 1);
    for (SceneObject* o : order_) {
        if (o->name_ != head || !o->activeInHierarchy() || o->transform().parent()) continue;
        if (SceneObject* found = o->findChild(rest); found && found->activeInHierarchy()) return found;
    }
    return nullptr;
}

SceneObject* Scene::findWithTag(const std::string& tag) const {
    for (SceneObject* o : order_) {
        if (o->tag_ == tag && o->activeInHierarchy()) return o;
    }
    return nullptr;
}

void Scene::TypeList::offer(Component& c) {
    // The cast pointer is kept beside the component because a T may lie at another address inside
    // it; findOf turns exactly this pointer back into a T.
    if (void* t = cast(c)) items.emplace_back(&c, t);
}

void Scene::registerComponent(Component& c) {
    Membership& kind = memberships_[&typeid(c)];
    // The address of kind can be stored because an unordered_map does not move its elements when
    // it rehashes.
    components_.push_back({&c, &kind});
    unstarted_.push_back(&c);
    startsDue_ = true;
    if (c.updates_) updating_.push_back(&c);
    catchUp(kind, c);
    for (TypeList* list : kind.lists)
        list->offer(c);
}

// A tank of thousands of decorations would otherwise try every list on every component: each
// class is tried once on each list.
void Scene::catchUp(Membership& kind, Component& c) const {
    // If a class has been tried on 3 lists and 2 were added since, only those 2 are tried now.
    for (; kind.checked < typeLists_.size(); ++kind.checked) {
        if (typeLists_[kind.checked]->cast(c)) kind.lists.push_back(typeLists_[kind.checked]);
    }
}

// The newest list is the last one tried, so a component that joins it has it last.
void Scene::fillNewest(TypeList& list) const {
    for (const Registered& r : components_) {
        catchUp(*r.kind, *r.component);
        if (!r.kind->lists.empty() && r.kind->lists.back() == &list) list.offer(*r.component);
    }
}

bool Scene::usable(const Component& c) const {
    return !c.destroyed_ && c.object_->activeInHierarchy();
}

void Scene::runStarts() {
    // Components that could not start stay so until something changes.
    if (!startsDue_) return;
    // Cleared before the loop, so a start that activates or enables something sets it again and
    // the next call looks once more.
    startsDue_ = false;
    // Index loop: starts may add components, which start next frame.
    size_t n = unstarted_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = unstarted_[i];
        if (c->started_ || !c->enabled_ || !usable(*c)) continue;
        // Set before the call, so a start that fails is not run a second time.
        c->started_ = true;
        Fault::guard(*c, "start", [c] { c->start(); });
    }
    std::erase_if(unstarted_, [](Component* c) { return c->started_ || c->destroyed_; });
}

void Scene::runUpdates() {
    // The count is taken first: components added during an update wait for the next pass. Indexing
    // stays valid even if the vector reallocates.
    size_t n = updating_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = updating_[i];
        if (c->started_ && c->enabled_ && usable(*c)) Fault::guard(*c, "update", [c] { c->update(); });
    }
}

void Scene::sendPause(bool paused) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i].component;
        // Disabled and inactive components are told too, as long as they have been woken.
        if (!c->destroyed_ && c->awoken_)
            Fault::guard(*c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
    }
}

void Scene::flushDestroyed() {
    if (pendingFree_.empty()) return;
    auto destroyed = [](Component* c) { return c->destroyed_; };
    // The lists must be emptied of destroyed components before any object is freed, because these
    // tests read the flag from the component itself.
    std::erase_if(components_, [](const Registered& r) { return r.component->destroyed_; });
    std::erase_if(unstarted_, destroyed);
    std::erase_if(updating_, destroyed);
    for (auto& [type, list] : byType_)
        std::erase_if(list.items, [](const auto& item) { return item.first->destroyed_; });
    std::erase_if(order_, [](SceneObject* o) { return o->destroyed_; });
    if (prototypes_ && prototypes_->destroyed_) prototypes_ = nullptr;
    std::vector<uint32_t> slots;
    // Anything destroyed while these objects are freed lands in the emptied list and waits for the
    // next flush.
    slots.swap(pendingFree_);
    // Children first so no freed parent is touched by a later child.
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
        // Kept objects are remembered by slot, so the next object in this slot would otherwise
        // count as kept.
        std::erase(kept_, *it);
        slots_[*it].object.reset();
        freeSlots_.push_back(*it);
    }
}

void Scene::clear() {
    // The prototypes root is not in order_, so the loop below would miss it.
    if (prototypes_) markDestroyed(*prototypes_);
    for (SceneObject* obj : std::vector<SceneObject*>(order_)) {
        if (!obj->transform().parent()) markDestroyed(*obj);
    }
    flushDestroyed();
}

}  // namespace platform
