#pragma once

namespace platform {

class Backend;

// Clips and voices of the run.
class AudioSystem {
public:
    explicit AudioSystem(Backend& backend) : backend_(backend) {}
    void tick(float dt);

private:
    Backend& backend_;
};

}  // namespace platform
