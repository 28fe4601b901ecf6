/*
 * Pending notifications stay in the order they were kept; poll() takes out those whose moment has
 * been reached, and drop() takes out a single one by value.
 */
#include "platform/desktop/ScheduleBook.h"

#include <algorithm>

namespace platform {

void ScheduleBook::poll(int64_t nowTicks) {
    std::vector<Pending> dueNow;
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.notification.fireTicks > nowTicks) return false;
        dueNow.push_back(p);
        return true;
    });
    // The book is already updated here, so due() may call keep() or forget() without upsetting the
    // iteration.
    for (const Pending& p : dueNow)
        due(p);
}

void ScheduleBook::drop(const Pending& p) {
    auto same = [&p](const Pending& q) {
        return q.channelId == p.channelId && q.notification.title == p.notification.title &&
               q.notification.text == p.notification.text &&
               q.notification.fireTicks == p.notification.fireTicks;
    };
    // Identical reminders are separate entries, so one goes per call; no match changes nothing.
    auto it = std::find_if(pending_.begin(), pending_.end(), same);
    if (it != pending_.end()) pending_.erase(it);
}

const ScheduleBook::Channel* ScheduleBook::channel(const std::string& id) const {
    auto it = channels_.find(id);
    return it == channels_.end() ? nullptr : &it->second;
}

}  // namespace platform
