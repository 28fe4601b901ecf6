#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

// The T on a descendant of parent by name or path; none when either is missing.
template <class T>
platform::Ref<T> childComponent(const platform::SceneObject* parent, const std::string& path) {
    platform::SceneObject* child = parent ? parent->findChild(path) : nullptr;
    return platform::Ref<T>(child ? child->get<T>() : nullptr);
}
