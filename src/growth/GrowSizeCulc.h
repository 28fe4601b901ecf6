#pragma once

// The animal's size curve is a sum of these ramps, one per stage of its life.
class GrowSizeCulc {
public:
    // 0 up to start_day, rising evenly to max_attach at end_day, flat after it.
    static float getAttachSize(float current_day, float start_day, float end_day, float max_attach);
};
