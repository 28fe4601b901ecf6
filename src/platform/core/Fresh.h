#pragma once

namespace platform {

// A member that a copy of its component starts afresh, with T's default value: live state that
// belongs to the original alone, such as the pressed look of a button held down right now.
template <class T>
class Fresh {
public:
    Fresh() = default;
    Fresh(const Fresh&) {}
    Fresh& operator=(const Fresh&) = delete;

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace platform
