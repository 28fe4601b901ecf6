#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/physics/ContactGrid.h"

namespace platform {

class BoxCollider2D;
class Scene;

// Box colliders: point overlap queries and trigger contacts, stepped once per frame.
//
// A contact begins when two active, enabled colliders of different objects overlap, at least
// one is a trigger, and a component of one of the objects hears the other (see
// Component::hearContactsWith); every component of each object then gets onTriggerEnter2D with
// the other collider. When they stop overlapping, or one is disabled or its object deactivated,
// both get onTriggerExit2D. A destroyed collider leaves its contacts without any call. Exits
// come before enters, each in the order the pairs' colliders joined.
class Physics2D {
public:
    // Cells of about the size of the usual body: a tank is a few units across.
    static constexpr float DEFAULT_CELL_SIZE = 1;

    void step(Scene& scene);

    // The collider under a point that is drawn in front: of the colliders containing it, the
    // one whose object's renderer sorts last (layer, then order in layer; an object without a
    // renderer sorts as order 0 on "Default"), the later created on a tie. Triggers count.
    BoxCollider2D* overlapPoint(Vector2 point) const;

    // Colliders join when they are created and leave when destroyed.
    void add(BoxCollider2D& collider);
    void remove(BoxCollider2D& collider);

    // The side of the broad phase's square cells, in world units. Contacts do not depend on it.
    void setCellSize(float side) { grid_.setCellSize(side); }

private:
    struct Entry {
        BoxCollider2D* collider;  // none once it has left, until the list is compacted
        uint64_t id;              // joining order: keeps contact events in a fixed order
    };
    using Key = std::pair<uint64_t, uint64_t>;
    struct Contact {
        Key key;
        BoxCollider2D* first;  // the one that joined first
        BoxCollider2D* second;
    };
    // A live collider as it stands this frame.
    struct Body {
        Entry entry;
        std::array<Vector2, 4> corners;
        Rect bounds;
        bool hears;  // a component of its object hears some contact
    };

    std::vector<Entry> live() const;
    void gatherBodies();
    bool heard(const Body& body) const;
    void testAgainst(uint32_t index, uint32_t other);
    void findContacts();
    void compact();

    // By id; a collider carries its id, so leaving costs a search by id, not a pass over all.
    std::vector<Entry> colliders_;
    size_t left_ = 0;                // entries of colliders that have left
    std::vector<Contact> contacts_;  // by key
    uint64_t nextId_ = 1;
    // This frame's work, kept so its memory is reused.
    std::vector<Body> bodies_;
    std::vector<const std::string*> heardTags_;
    bool everyTagHeard_ = false;
    ContactGrid grid_{DEFAULT_CELL_SIZE};
    std::vector<Contact> found_;
};

}  // namespace platform
