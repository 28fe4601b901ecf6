/*
 * Finds the DragArea child once and scales it to half the given size; without that child,
 * setSize() does nothing.
 */
#include "layout/Focus.h"

#include "platform/core/Context.h"
#include "platform/core/SceneObject.h"

void Focus::awake() {
    dragArea = platform::Ref<platform::SceneObject>(object().findChild("DragArea"));
    if (!dragArea) context().log().error("Focus: no DragArea child");
}

void Focus::setSize(platform::Vector2 size) {
    if (!dragArea) return;
    dragArea->transform().setLocalScale({size.x / 2, size.y / 2, 0});
}
