#pragma once

namespace platform {

class Scene;

// Box colliders: point overlap queries and trigger contacts, stepped once per frame.
class Physics2D {
public:
    void step(Scene& scene);
};

}  // namespace platform
