#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Callback.h"

namespace platform {

// Handlers called in the order they were added, each known by an id and bound to an owner. A
// handler may remove itself or any other while the list is being called: a removed one is not
// called again, one added during a call waits for the next call. A handler whose owner has
// died counts as removed.
template <class... Args>
class HandlerList {
public:
    void add(uint64_t id, Callback<Args...> fn) { entries_.push_back({id, std::move(fn), false}); }

    void remove(uint64_t id) {
        for (Entry& e : entries_) {
            if (e.id == id) e.removed = true;
        }
        if (depth_ == 0) prune();
    }

    void call(Args... args) {
        ++depth_;
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            // A copy: adding handlers may move the stored one while it runs.
            Callback<Args...> fn = entries_[i].fn;
            if (!fn(args...)) entries_[i].removed = true;
        }
        if (--depth_ == 0) prune();
    }

private:
    struct Entry {
        uint64_t id;
        Callback<Args...> fn;
        bool removed;
    };
    void prune() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace platform
