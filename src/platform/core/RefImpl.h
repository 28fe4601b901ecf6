/*
 * Implements handles that are checked against a generation table shared with the scene. A handle
 * records its target's slot and that slot's generation, and get() compares them on each read, so
 * raising one number makes the handles to that object read none. During an object copy, handles
 * enter themselves in the remap when copied and leave it when destroyed, and retarget() later
 * moves them to the copies.
 */
#pragma once
#include "platform/core/HandleRemap.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace detail {
// Only objects have slots, so a component's handle follows the slot of its object.
template <class T>
SceneObject* ownerOf(T* target) {
    if constexpr (std::is_base_of_v<SceneObject, T>) {
        return target;
    } else {
        return &target->object();
    }
}

template <class T>
Ref<T> counterpartIn(T* original, const HandleRemap& remap) {
    if constexpr (std::is_base_of_v<SceneObject, T>) {
        return Ref<T>(remap.copyOf(original));
    } else {
        // The remap stores plain Component pointers, so the copy is cast back to T; finding none
        // gives an empty handle.
        return Ref<T>(dynamic_cast<T*>(remap.copyOf(static_cast<const Component*>(original))));
    }
}
}  // namespace detail

template <class T>
Ref<T>::Ref(T* target) : ptr_(target) {
    if (!target) return;
    SceneObject* owner = detail::ownerOf(target);
    generations_ = owner->scene().generations();
    counterpart_ = &detail::counterpartIn<T>;
    slot_ = owner->slot();
    gen_ = generations_->ofSlot[slot_];
    // The generation read above may already be the raised one, which would match, so a destroyed
    // owner has to be caught by its flag.
    if (owner->destroyed()) ptr_ = nullptr;
}

template <class T>
Ref<T>::Ref(const Ref& other)
    : ptr_(other.ptr_),
      generations_(other.generations_),
      counterpart_(other.counterpart_),
      slot_(other.slot_),
      gen_(other.gen_) {
    joinCopy();
}

template <class T>
Ref<T>& Ref<T>::operator=(const Ref& other) {
    if (this == &other) return *this;
    // The remap is reached through the old generations_, so this must come before that is
    // replaced.
    leaveCopy();
    ptr_ = other.ptr_;
    generations_ = other.generations_;
    counterpart_ = other.counterpart_;
    slot_ = other.slot_;
    gen_ = other.gen_;
    joinCopy();
    return *this;
}

template <class T>
T* Ref<T>::get() const {
    // A handle made at generation 1 reads none once its object's end raises the slot to 2, even
    // when another object has moved into the slot.
    if (!ptr_ || !generations_->open || generations_->ofSlot[slot_] != gen_) return nullptr;
    return ptr_;
}

template <class T>
void Ref<T>::joinCopy() {
    if (inObjectCopy()) generations_->remap->note(this, &Ref::retarget);
}

template <class T>
void Ref<T>::leaveCopy() {
    if (inObjectCopy()) generations_->remap->forget(this);
}

template <class T>
void Ref<T>::retarget(void* handle, const HandleRemap& remap) {
    auto& ref = *static_cast<Ref*>(handle);
    T* target = ref.get();
    if (!target) return;
    // A target outside the copied subtree has no counterpart, and the handle keeps pointing at it.
    if (Ref copy = ref.counterpart_(target, remap); copy.ptr_) ref = copy;
}

}  // namespace platform
