/*
 * Moves notifications whose moment has come out of the pending list and hands them to due(), and
 * looks up channels by id.
 */
#include "platform/desktop/ScheduleBook.h"

namespace platform {

void ScheduleBook::poll(int64_t nowTicks) {
    std::vector<Pending> dueNow;
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.notification.fireTicks > nowTicks) return false;
        dueNow.push_back(p);
        return true;
    });
    // Runs after the erase, so due() may itself call keep() or forget() without disturbing either
    // loop.
    for (const Pending& p : dueNow)
        due(p);
}

const ScheduleBook::Channel* ScheduleBook::channel(const std::string& id) const {
    auto it = channels_.find(id);
    return it == channels_.end() ? nullptr : &it->second;
}

}  // namespace platform
