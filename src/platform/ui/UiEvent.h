#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/Callback.h"

namespace platform {

// Listeners of one UI event, each bound to an owner, called in the order they were added. A
// listener whose owner has died is skipped and dropped. A listener may add or clear listeners,
// or destroy the widget, while the event runs.
template <class... Args>
class UiEvent {
public:
    using Listener = Callback<Args...>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const {
        return std::none_of(listeners_.begin(), listeners_.end(),
                            [](const Listener& l) { return l.alive(); });
    }

    void invoke(Args... args) {
        std::erase_if(listeners_, [](const Listener& l) { return !l.alive(); });
        std::vector<Listener> running = listeners_;
        for (auto& listener : running)
            listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace platform
