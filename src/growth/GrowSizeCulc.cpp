/*
 * Computes one linear ramp: at day 55, a ramp of 100 over days 10-100 gives 50.
 */
#include "growth/GrowSizeCulc.h"

#include <algorithm>

float GrowSizeCulc::getAttachSize(float current_day, float start_day, float end_day, float max_attach) {
    if (current_day <= start_day) return 0;
    return max_attach / (end_day - start_day) * (std::clamp(current_day, start_day, end_day) - start_day);
}
