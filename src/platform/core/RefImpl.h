#pragma once
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace detail {
template <class T>
SceneObject* ownerOf(T* target) {
    if constexpr (std::is_base_of_v<SceneObject, T>) {
        return target;
    } else {
        return &target->object();
    }
}
}  // namespace detail

template <class T>
Ref<T>::Ref(T* target) : ptr_(target) {
    if (!target) return;
    SceneObject* owner = detail::ownerOf(target);
    generations_ = owner->scene().generations();
    slot_ = owner->slot();
    gen_ = generations_->ofSlot[slot_];
    if (owner->destroyed()) ptr_ = nullptr;
}

template <class T>
T* Ref<T>::get() const {
    if (!ptr_ || !generations_->open || generations_->ofSlot[slot_] != gen_) return nullptr;
    return ptr_;
}

}  // namespace platform
