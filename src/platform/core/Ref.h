#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/core/Generations.h"

namespace platform {

class Scene;
class SceneObject;

// A generation-checked handle to a scene object or one of its components: it reads as none
// from the moment the object is destroyed, even before its memory is freed, and once the run
// that made the object has ended.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);

    T* get() const;
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_ && slot_ == o.slot_ && gen_ == o.gen_; }
    void reset() { *this = Ref(); }

    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<const Generations> generations_;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace platform

#include "platform/core/RefImpl.h"
