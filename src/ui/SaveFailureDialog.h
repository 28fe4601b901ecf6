#pragma once
#include "platform/core/Component.h"

// Tells the player, once a run, that the saved state cannot be written (a read-only folder or
// file, a full disk): what happens from then on will not outlive the game. A lock that another
// program holds for a while is no such failure; the store writes through once it lets go.
class SaveFailureDialog : public platform::Component {
public:
    void update() override;

private:
    bool told_ = false;
};
