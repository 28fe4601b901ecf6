#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// Subscribers of one UI event, called in the order they were added. A listener may add or
// clear listeners, or destroy the widget, while the event runs.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }

    void invoke(Args... args) const {
        std::vector<Listener> running = listeners_;
        for (auto& listener : running)
            listener(args...);
    }

  private:
    std::vector<Listener> listeners_;
};

}  // namespace platform
