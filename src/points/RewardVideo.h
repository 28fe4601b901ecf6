#pragma once
#include "platform/core/Callback.h"

// A reward video the player asked for: played when one is ready; when none is (the network is
// still loading, or the device has none), the player is told to try again later and the result
// is false at once, as for a video that could not be shown.
class RewardVideo {
public:
    static constexpr const char* NO_VIDEO = "MESSAGE_NO_VIDEO";

    static void play(platform::Callback<bool> result);

private:
    static void _tellNoVideo();
};
