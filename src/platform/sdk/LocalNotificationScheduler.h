#pragma once
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::sdk {

// The device's scheduler of local notifications: channels, notifications at a moment, cancelling
// all of the app's. Moments are UTC ticks of the device clock.
class LocalNotificationScheduler {
public:
    enum class Importance { Low, Default, High };

    struct Channel {
        std::string id;
        std::string name;
        Importance importance = Importance::Default;
        std::string description;
    };

    struct Notification {
        std::string title;
        std::string text;
        std::string smallIcon;  // app resource names
        std::string largeIcon;
        int64_t fireTicks = 0;
    };

    struct Pending {
        std::string channelId;
        Notification notification;
    };

    virtual ~LocalNotificationScheduler() = default;

    virtual void registerChannel(const Channel& channel) = 0;
    virtual void send(const std::string& channelId, const Notification& notification) = 0;
    // Every notification of the app, pending or shown.
    virtual void cancelAll() = 0;
    // What this run scheduled that has neither fired nor been cancelled, in the order sent.
    virtual std::vector<Pending> pending() const = 0;
    // Once a frame, with the device clock.
    virtual void poll(int64_t nowTicks) = 0;
    // The run ends: waits up to `limit` for work still under way; false when it gave up.
    virtual bool finish(std::chrono::milliseconds /*limit*/) { return true; }
    // False once it is known that reminders cannot reach the device outside the game.
    virtual bool reachesOutside() const { return true; }
};

}  // namespace platform::sdk
