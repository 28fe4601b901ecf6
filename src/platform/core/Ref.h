#pragma once
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/core/Generations.h"

namespace platform {

class HandleRemap;
class Scene;
class SceneObject;

// A generation-checked handle to a scene object or one of its components: it reads as none
// from the moment the object is destroyed, even before its memory is freed, and once the run
// that made the object has ended. A handle copied along with a copy of scene objects (a member
// of a copied component) points at the copy of its target when its target was copied too.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);
    Ref(const Ref& other);
    Ref& operator=(const Ref& other);
    ~Ref() { leaveCopy(); }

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

    // Objects of the target's scene are being copied right now.
    bool inObjectCopy() const { return generations_ && generations_->remap; }

private:
    // The handle to the copy of a target in a copy of objects; none when it was not copied.
    // Taken where T is complete, so copying a handle never needs T's definition.
    using Counterpart = Ref (*)(T* original, const HandleRemap& remap);

    static void retarget(void* handle, const HandleRemap& remap);
    void joinCopy();
    void leaveCopy();

    T* ptr_ = nullptr;
    std::shared_ptr<const Generations> generations_;
    Counterpart counterpart_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t gen_ = 0;
};

}  // namespace platform

#include "platform/core/RefImpl.h"
