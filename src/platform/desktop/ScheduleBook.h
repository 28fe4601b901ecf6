#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/LocalNotificationScheduler.h"

namespace platform {

// What the desktop schedulers share: the registered channels and the notifications sent and not
// yet due, which leave the book when their moment comes.
class ScheduleBook : public sdk::LocalNotificationScheduler {
public:
    void registerChannel(const Channel& channel) override { channels_[channel.id] = channel; }
    std::vector<Pending> pending() const override { return pending_; }
    // Each notification that is due leaves the book through due().
    void poll(int64_t nowTicks) override;

protected:
    virtual void due(const Pending& /*p*/) {}
    // None for a channel never registered.
    const Channel* channel(const std::string& id) const;
    void keep(Pending p) { pending_.push_back(std::move(p)); }
    void forget() { pending_.clear(); }
    // The first pending one equal to p leaves the book.
    void drop(const Pending& p);

private:
    std::map<std::string, Channel> channels_;
    std::vector<Pending> pending_;
};

}  // namespace platform
