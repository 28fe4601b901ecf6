#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/math/Vector2.h"

namespace platform {

class BoxCollider2D;
class Scene;

// Box colliders: point overlap queries and trigger contacts, stepped once per frame.
//
// A contact begins when two active, enabled colliders of different objects overlap and at
// least one is a trigger; every component of each object then gets onTriggerEnter2D with the
// other collider. When they stop overlapping, or one is disabled or its object deactivated,
// both get onTriggerExit2D. A destroyed collider leaves its contacts without any call.
class Physics2D {
public:
    void step(Scene& scene);

    // The collider under a point that is drawn in front: of the colliders containing it, the
    // one whose object's renderer sorts last (layer, then order in layer; an object without a
    // renderer sorts as order 0 on "Default"), the later created on a tie. Triggers count.
    BoxCollider2D* overlapPoint(Vector2 point) const;

    // Colliders join when they are created and leave when destroyed.
    void add(BoxCollider2D& collider);
    void remove(BoxCollider2D& collider);

private:
    struct Entry {
        BoxCollider2D* collider;
        uint64_t id;  // joining order: keeps contact events in a fixed order
    };
    using Key = std::pair<uint64_t, uint64_t>;
    using Pair = std::pair<BoxCollider2D*, BoxCollider2D*>;

    std::vector<Entry> live() const;
    std::map<Key, Pair> findContacts() const;

    std::vector<Entry> colliders_;
    std::map<Key, Pair> contacts_;
    uint64_t nextId_ = 1;
};

}  // namespace platform
