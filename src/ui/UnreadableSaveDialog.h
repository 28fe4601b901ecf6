#pragma once
#include "platform/core/Component.h"

// Tells the player, in the run that found it, that the save file could not be read, that the
// game started afresh, and where the old file was kept.
class UnreadableSaveDialog : public platform::Component {
public:
    void update() override;

private:
    bool told_ = false;
};
