#pragma once
#include <string>

class GrowModel;

// The care reminders: when the animal will be half hungry, nearly starving, and when its water
// will be nearly too dirty, worked out from the current values and the decay times.
class GrowPush {
public:
    // Cancels the reminders scheduled before, then schedules those still ahead.
    static void setNotifications(const GrowModel& growModel);
    // Whole minutes until a value decaying by 100 every base_time seconds falls from current to
    // timing; 0 when it is there already.
    static int _makeMinutes(float current, int base_time, float timing);

private:
    static double _secondsUntilZero(float current, int base_time);
    static void _schedule(const std::string& titleId, const std::string& messageId, const std::string& name,
                          int minutes, double deadlineSeconds);
};
