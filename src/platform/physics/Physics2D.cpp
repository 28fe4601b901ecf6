#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "platform/core/Fault.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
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

bool objectHears(const SceneObject& obj, const std::string& tag) {
    const auto& parts = obj.components();
    return std::any_of(parts.begin(), parts.end(), [&](const auto& c) { return c->hearsContactWith(tag); });
}

bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

void Physics2D::add(BoxCollider2D& collider) {
    *collider.physicsId_ = nextId_;
    colliders_.push_back({&collider, nextId_++});
}

// The entry is cleared in place and the list compacted once half of it has left, so a scene
// of thousands of colliders ends in linear time and the joining order is kept.
void Physics2D::remove(BoxCollider2D& collider) {
    uint64_t id = std::exchange(*collider.physicsId_, 0);
    if (id == 0) return;
    auto byId = [](const Entry& e, uint64_t id) { return e.id < id; };
    std::lower_bound(colliders_.begin(), colliders_.end(), id, byId)->collider = nullptr;
    if (++left_ * 2 > colliders_.size()) compact();
    std::erase_if(contacts_, [&](const Contact& c) { return c.first == &collider || c.second == &collider; });
}

void Physics2D::compact() {
    std::erase_if(colliders_, [](const Entry& e) { return !e.collider; });
    left_ = 0;
}

std::vector<Physics2D::Entry> Physics2D::live() const {
    std::vector<Entry> out;
    for (const Entry& e : colliders_) {
        if (e.collider && e.collider->isActiveAndEnabled()) out.push_back(e);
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

// Each live collider's corners once, and what its object hears.
void Physics2D::gatherBodies() {
    bodies_.clear();
    bodies_.reserve(colliders_.size());
    heardTags_.clear();
    everyTagHeard_ = false;
    for (const Entry& e : colliders_) {
        if (!e.collider || !e.collider->isActiveAndEnabled()) continue;
        Body body{e, e.collider->worldCorners(), {}, false};
        body.bounds = BoxCollider2D::boundsOf(body.corners);
        // A box of no area or far outside any world touches nothing.
        if (BoxCollider2D::degenerate(body.corners) || !finite(body.bounds)) continue;
        for (const auto& c : e.collider->object().components()) {
            if (!c->hearsContacts()) continue;
            body.hears = true;
            everyTagHeard_ |= c->contactTags().empty();
            for (const std::string& tag : c->contactTags()) {
                auto same = [&](const std::string* t) { return *t == tag; };
                if (std::none_of(heardTags_.begin(), heardTags_.end(), same)) heardTags_.push_back(&tag);
            }
        }
        bodies_.push_back(body);
    }
}

bool Physics2D::heard(const Body& body) const {
    if (everyTagHeard_) return true;
    const std::string& tag = body.entry.collider->object().tag();
    return std::any_of(heardTags_.begin(), heardTags_.end(), [&](const std::string* t) { return *t == tag; });
}

// The pair is tested from the side of a body that hears the other; when both do, from the one
// gathered first.
void Physics2D::testAgainst(uint32_t index, uint32_t other) {
    const Body& a = bodies_[index];
    const Body& b = bodies_[other];
    BoxCollider2D *ca = a.entry.collider, *cb = b.entry.collider;
    if (&ca->object() == &cb->object() || !(ca->isTrigger || cb->isTrigger)) return;
    if (!objectHears(ca->object(), cb->object().tag())) return;
    if (other < index && b.hears && objectHears(cb->object(), ca->object().tag())) return;
    if (!BoxCollider2D::overlaps(a.corners, b.corners)) return;
    if (a.entry.id < b.entry.id) {
        found_.push_back({{a.entry.id, b.entry.id}, ca, cb});
    } else {
        found_.push_back({{b.entry.id, a.entry.id}, cb, ca});
    }
}

void Physics2D::findContacts() {
    gatherBodies();
    grid_.clear();
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        if (heard(bodies_[i])) grid_.insert(i, bodies_[i].bounds);
    }
    grid_.build();
    found_.clear();
    for (uint32_t i = 0; i < bodies_.size(); ++i) {
        if (bodies_[i].hears) grid_.query(bodies_[i].bounds, [&](uint32_t other) { testAgainst(i, other); });
    }
    std::sort(found_.begin(), found_.end(), [](const Contact& a, const Contact& b) { return a.key < b.key; });
}

void Physics2D::step(Scene&) {
    findContacts();
    std::vector<Event> events;
    auto both = [&](const Contact& c, bool enter) {
        events.push_back({Ref<BoxCollider2D>(c.first), c.second, enter});
        events.push_back({Ref<BoxCollider2D>(c.second), c.first, enter});
    };
    auto byKey = [](const Contact& a, const Contact& b) { return a.key < b.key; };
    // Both lists are sorted by key: what only the old one has ended, what only the new one has began.
    std::vector<Contact> ended, begun;
    std::set_difference(contacts_.begin(), contacts_.end(), found_.begin(), found_.end(),
                        std::back_inserter(ended), byKey);
    std::set_difference(found_.begin(), found_.end(), contacts_.begin(), contacts_.end(),
                        std::back_inserter(begun), byKey);
    for (const Contact& c : ended)
        both(c, false);
    for (const Contact& c : begun)
        both(c, true);
    contacts_.swap(found_);
    // Handlers may create or destroy colliders; the events were fixed before the first call.
    for (const Event& e : events)
        deliver(e);
}

}  // namespace platform
