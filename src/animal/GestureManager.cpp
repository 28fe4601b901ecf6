/*
 * Turns a press into a posted gesture, holding back a press on an object until it becomes a double
 * tap or its wait runs out. The waiting press lives in tap_count, tap_sec and tapObject, which
 * _forget clears together.
 */
#include "animal/GestureManager.h"

#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "platform/notify/NotificationCenter.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

void GestureManager::update() {
    platform::Context& ctx = context();
    // Time is added before the press is read and the wait is checked last, so a second press in
    // the very frame the wait runs out still counts as double.
    if (tap_count == 1) tap_sec += ctx.time().deltaTime();
    if (ctx.input().pointerDown() && !_onPointerDown()) return;
    _firePendingWhenDue();
}

bool GestureManager::_onPointerDown() {
    platform::Context& ctx = context();
    if (ctx.events().pointerOverAnyControl()) {
        _forget();
        return false;
    }
    platform::Camera* camera = platform::Camera::main(ctx);
    if (!camera) {
        ctx.log().error("GestureManager: no main camera");
        return true;
    }
    platform::Vector3 world = camera->screenToWorldPoint(ctx.input().pointerPosition());
    platform::BoxCollider2D* hit = ctx.physics().overlapPoint({world.x, world.y});
    if (!hit) {
        _post(nullptr, {world.x, world.y, 0}, TYPE::SINGLE);
        return true;
    }
    platform::SceneObject& tapped = hit->object();
    if (tap_count == 1 && tapObject.get() == &tapped) {
        _post(&tapped, tapped.transform().position(), TYPE::DOUBLE);
        _forget();
        return false;
    }
    tapObject = platform::Ref<platform::SceneObject>(&tapped);
    tap_count = 1;
    tap_sec = 0;
    return true;
}

void GestureManager::_firePendingWhenDue() {
    if (tap_count != 1 || tap_sec < DOUBLE_CHECK_TIME) return;
    // An object destroyed while its tap waited has nothing left to report.
    if (platform::SceneObject* pending = tapObject.get()) {
        // The position is read when the tap is reported, not when it was made, so a moving object
        // is given where it is now.
        _post(pending, pending->transform().position(), TYPE::SINGLE);
    }
    _forget();
}

void GestureManager::_forget() {
    tap_count = 0;
    tap_sec = 0;
    tapObject.reset();
}

void GestureManager::_post(platform::SceneObject* gameObject, const platform::Vector3& position, TYPE type) {
    platform::NotificationData data{{"gameObject", gameObject}, {"vector3", position}, {"type", type}};
    platform::NotificationCenter::defaultCenter().postNotification(this, Notifications::GESTURE, data);
}
