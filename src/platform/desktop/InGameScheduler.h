#pragma once
#include <functional>

#include "platform/desktop/ScheduleBook.h"

namespace platform {

// Notifications kept inside the running game: each is shown when its moment comes while the game
// runs, and is gone with the game. The scheduler where nothing outside the game can hold them.
class InGameScheduler : public ScheduleBook {
public:
    // channel: none when the notification's channel was never registered.
    using Show = std::function<void(const Channel* channel, const Notification& notification)>;

    explicit InGameScheduler(Show show) : show_(std::move(show)) {}

    void send(const std::string& channelId, const Notification& notification) override {
        keep({channelId, notification});
    }
    void cancelAll() override { forget(); }

protected:
    void due(const Pending& p) override { show_(channel(p.channelId), p.notification); }

private:
    Show show_;
};

}  // namespace platform
