#pragma once
#include <cstdint>
#include <functional>

#include "platform/desktop/ScheduleBook.h"

namespace platform::web {

// Reminders through the browser's notifications. A page can show them only while it is open
// (in a background tab too); closed, nothing of it runs, so a reminder whose moment comes after
// the tab was closed is never shown. The player is asked for permission on the first tap.
class WebNotifications : public ScheduleBook {
public:
    // now: the device clock in UTC ticks, which the moments are measured against.
    explicit WebNotifications(std::function<int64_t()> now) : now_(std::move(now)) {}
    ~WebNotifications() override;

    void send(const std::string& channelId, const Notification& notification) override;
    void cancelAll() override;

private:
    std::function<int64_t()> now_;
};

}  // namespace platform::web
