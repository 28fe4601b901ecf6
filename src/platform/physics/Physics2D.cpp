#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <tuple>

#include "platform/core/Fault.h"
#include "platform/core/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Drawable.h"

namespace platform {

namespace {

struct Event {
    Ref<BoxCollider2D> receiver;
    BoxCollider2D* other;
    bool enter;
};

// Calls every component of the receiver's object; stops once a handler destroys it. The other
// collider may have been destroyed by an earlier handler; its memory lasts to the frame's end.
void deliver(const Event& e) {
    BoxCollider2D* receiver = e.receiver.get();
    if (!receiver) return;
    Ref<SceneObject> owner(&receiver->object());
    for (Component* c : receiver->object().getAll<Component>()) {
        if (!owner) return;
        Fault::guard(*c, e.enter ? "onTriggerEnter2D" : "onTriggerExit2D",
                     [&] { e.enter ? c->onTriggerEnter2D(*e.other) : c->onTriggerExit2D(*e.other); });
    }
}

std::tuple<int, int> drawKey(const BoxCollider2D& c) {
    if (auto* d = c.object().get<Drawable>()) return {d->sortingLayerIndex(), d->sortingOrder};
    return {SortingLayers::DEFAULT_INDEX, 0};
}

}  // namespace

void Physics2D::add(BoxCollider2D& collider) {
    colliders_.push_back({&collider, nextId_++});
}

void Physics2D::remove(BoxCollider2D& collider) {
    std::erase_if(colliders_, [&](const Entry& e) { return e.collider == &collider; });
    std::erase_if(contacts_, [&](const auto& kv) {
        return kv.second.first == &collider || kv.second.second == &collider;
    });
}

std::vector<Physics2D::Entry> Physics2D::live() const {
    std::vector<Entry> out;
    for (const Entry& e : colliders_) {
        if (e.collider->isActiveAndEnabled()) out.push_back(e);
    }
    return out;
}

BoxCollider2D* Physics2D::overlapPoint(Vector2 point) const {
    BoxCollider2D* best = nullptr;
    for (const Entry& e : live()) {
        if (!e.collider->overlapsPoint(point)) continue;
        // Later entries win ties, so compare with >=.
        if (!best || drawKey(*e.collider) >= drawKey(*best)) best = e.collider;
    }
    return best;
}

std::map<Physics2D::Key, Physics2D::Pair> Physics2D::findContacts() const {
    struct Box {
        Entry entry;
        Rect bounds;
    };
    std::vector<Box> boxes;
    for (const Entry& e : live())
        boxes.push_back({e, e.collider->worldBounds()});
    // Sweep along x: only boxes whose x ranges meet are tested exactly.
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.bounds.x < b.bounds.x; });
    std::map<Key, Pair> found;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& a = boxes[i];
        for (size_t j = i + 1; j < boxes.size() && boxes[j].bounds.x <= a.bounds.x + a.bounds.width; ++j) {
            const Box& b = boxes[j];
            BoxCollider2D *ca = a.entry.collider, *cb = b.entry.collider;
            if (&ca->object() == &cb->object() || !(ca->isTrigger || cb->isTrigger)) continue;
            if (!ca->overlaps(*cb)) continue;
            if (a.entry.id < b.entry.id) {
                found[{a.entry.id, b.entry.id}] = {ca, cb};
            } else {
                found[{b.entry.id, a.entry.id}] = {cb, ca};
            }
        }
    }
    return found;
}

void Physics2D::step(Scene&) {
    std::map<Key, Pair> now = findContacts();
    std::vector<Event> events;
    auto both = [&](const Pair& p, bool enter) {
        events.push_back({Ref<BoxCollider2D>(p.first), p.second, enter});
        events.push_back({Ref<BoxCollider2D>(p.second), p.first, enter});
    };
    for (const auto& [key, pair] : contacts_) {
        if (!now.count(key)) both(pair, false);
    }
    for (const auto& [key, pair] : now) {
        if (!contacts_.count(key)) both(pair, true);
    }
    contacts_ = std::move(now);
    // Handlers may create or destroy colliders; the events were fixed before the first call.
    for (const Event& e : events)
        deliver(e);
}

}  // namespace platform
