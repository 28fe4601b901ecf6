/*
 * Moves one animal by giving each frame to its current state object, which calls back here to
 * turn, step, pick targets and eat. A state hands over by returning its successor from update,
 * while a single tap replaces it from outside. Growth changes the scale, and with it how near
 * counts as arrived. awake has to run before start: it looks up the renderer through which start
 * sets the drawing order, and start then enters the first state.
 */
#include "animal/AnimalController.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "animal/Eat.h"
#include "animal/Follow.h"
#include "animal/GestureManager.h"
#include "animal/Normal.h"
#include "animal/Reaction.h"
#include "care/FoodManager.h"
#include "core/NotificationNames.h"
#include "growth/GrowModel.h"
#include "layout/LayoutManager.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/math/Mathf.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "services/AudioControlService.h"
#include "services/SeName.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr float RANDOM_X = 2;
constexpr float RANDOM_Y = 5;
constexpr float REACTION_RX_MIN = 0.8f;
constexpr float REACTION_RX_MAX = 1.5f;
constexpr float REACTION_RY_MAX = 0.3f;
constexpr float SLOW_ROTATION_RATE = 0.5f;
constexpr float PLAYBACK_MIN = 0.5f;
constexpr float PLAYBACK_MAX = 1.5f;
constexpr std::array<SeName, 6> TAP_SOUNDS = {"C", "E", "F", "G", "B", "C+"};

nlohmann::json bodyFields(const AnimalController& animal) {
    Vector3 p = animal.transform().position(), s = animal.transform().localScale();
    return {{"active", animal.object().activeInHierarchy()},
            {"state", animal.stateName()},
            {"x", p.x},
            {"y", p.y},
            {"order", animal.getSortingOrder()},
            {"scale_x", s.x},
            {"scale_y", s.y}};
}

}  // namespace

void AnimalController::awake() {
    spriteRenderer = object().get<platform::SpriteRenderer>();
    animator = object().get<platform::Animator>();
    mouseObj = object().findChild("Mouse");
    observe(Notifications::GESTURE, &AnimalController::onGesture);
    observe(Notifications::GROW, &AnimalController::onGrow);
    observe(Notifications::DIE, &AnimalController::onDie);
    // Read also while the animal is hidden off the view.
    context().dumpFields().add("animal", {*this, [this](nlohmann::json& v) { v = bodyFields(*this); }});
}

void AnimalController::start() {
    transform().setPosition(Vector3::zero());
    changeMaxOrderInLayer();
    _changeState(std::make_unique<Normal>());
}

void AnimalController::update() {
    if (!_state) return;
    // The successor waits in next until the old state's update has returned, so a state is not
    // destroyed inside its own call.
    if (auto next = _state->update(*this)) _changeState(std::move(next));
}

// Compares squared lengths. With a vertical scale of 1 the limit is 0.1, a distance of about 0.32;
// with 0.5 it is 0.05, about 0.22.
bool AnimalController::hasArrived(const Vector3& targetPos) const {
    Vector3 d = targetPos - transform().position();
    return Vector3::dot(d, d) <= ARRIVE_RATE * transform().localScale().y;
}

// Turns first, so the step follows the new heading. The step goes along that heading and not
// toward the target, so the path is an arc until the animal faces it.
void AnimalController::move(const Vector3& targetPos, float speed, bool is_fast_rotation) {
    _rotate(targetPos, is_fast_rotation ? speed : speed * SLOW_ROTATION_RATE);
    _step(transform().position() + _getForward(), speed);
    if (animator) animator->speed = platform::Mathf::clamp(2 * speed, PLAYBACK_MIN, PLAYBACK_MAX);
}

bool AnimalController::isInsideTurningCircle(const Vector3& targetPos, bool is_fast_rotation) const {
    // `move` closes the angle at its rate (the speed, or a share of it) per second, so a right
    // angle turns at rate × π/2 radians a second: the radius is speed / that, whatever the speed.
    float share = is_fast_rotation ? 1 : SLOW_ROTATION_RATE;
    // About 0.64 with fast rotation and 1.27 without.
    float radius = 1 / (share * platform::Mathf::PI / 2);
    Vector3 forward = _getForward(), position = transform().position();
    Vector3 side{-forward.y * radius, forward.x * radius, 0};
    auto inside = [&](const Vector3& centre) {
        Vector3 d = targetPos - centre;
        return Vector3::dot(d, d) < radius * radius;
    };
    return inside(position + side) || inside(position - side);
}

void AnimalController::moveForward(float speed) {
    _step(transform().position() + _getForward(), speed);
}

void AnimalController::flip(const Vector3&) {
    Vector3 s = transform().localScale();
    s.x = -s.x;
    transform().setLocalScale(s);
}

Vector3 AnimalController::getRandomPosition() {
    platform::Random& random = context().random();
    float x = random.range(-RANDOM_X, RANDOM_X);
    float y = random.range(-RANDOM_Y, RANDOM_Y);
    return {x, y, 0};
}

Vector3 AnimalController::getCameraOutPosition() const {
    return {CAMERA_OUT_X, transform().position().y, 0};
}

// All five numbers are drawn even when x is then replaced. With the animal at x = 1 and rx = 1.2,
// case 0 gives -0.2, case 1 gives 2.2, and otherwise x keeps its draw between them.
Vector3 AnimalController::getReactionPosition() {
    platform::Random& random = context().random();
    Vector3 p = transform().position();
    float rx = random.range(REACTION_RX_MIN, REACTION_RX_MAX);
    float ry = random.range(0, REACTION_RY_MAX);
    float x = random.range(p.x - rx, p.x + rx);
    float y = random.range(p.y - ry, p.y + ry);
    switch (random.rangeInt(0, 2)) {
        case 0:
            x = p.x - rx;
            break;
        case 1:
            x = p.x + rx;
            break;
        default:
            break;
    }
    return {x, y, 0};
}

int AnimalController::getSortingOrder() const {
    return spriteRenderer ? spriteRenderer->sortingOrder : 0;
}

void AnimalController::changeMaxOrderInLayer() {
    _setSortingOrder(MAX_ORDER_IN_LAYER);
}

void AnimalController::changeOrderInLayer() {
    if (!layoutManager) {
        context().log().error("LayoutManager is nothing");
        return;
    }
    int min = layoutManager->getSortingOrderMin();
    int max = layoutManager->getSortingOrderMax();
    // Widens the range by one at each end, past the lowest and highest decoration: 3 and 7 become
    // 2 and 8.
    _setSortingOrder(context().random().rangeInt(min - 1, max + 1));
}

SceneObject* AnimalController::getFoodObj() const {
    return foodManager ? foodManager->getNearFood() : nullptr;
}

// Shifts a target by the child's present offset from the body, so that the child and not the body
// ends on it. With the child 0.5 to the right, a target at x = 2 becomes 1.5.
Vector3 AnimalController::convertPosFromMouse(const Vector3& targetPos) const {
    if (!mouseObj) return targetPos;
    return targetPos - (mouseObj->transform().position() - transform().position());
}

void AnimalController::eatFood(SceneObject& food) {
    if (foodManager) foodManager->removeFood(food, FoodManager::REMOVE_TYPE::EAT);
}

// Tries the names in the order given. "Eat" yields a state only while there is food; null tells
// the caller to carry on.
std::unique_ptr<IAnimalState> AnimalController::forceStateCheck(
    std::initializer_list<std::string_view> forces) const {
    for (std::string_view force : forces) {
        if (force == "Eat" && _isExistFood()) return std::make_unique<Eat>();
    }
    return nullptr;
}

void AnimalController::playTapSound() {
    int k = context().random().rangeInt(0, static_cast<int>(TAP_SOUNDS.size()) - 1);
    AudioControlService::Instance().playSe(TAP_SOUNDS[k], 1);
}

void AnimalController::onGesture(const platform::Notification& n) {
    if (n.get<GestureManager::TYPE>("type") != GestureManager::TYPE::SINGLE) return;
    SceneObject* tapped = n.get<SceneObject*>("gameObject").value_or(nullptr);
    if (tapped == &object()) {
        _changeState(std::make_unique<Reaction>());
        return;
    }
    // Installed by hand and not through _changeState, because setTargetPos is not part of
    // IAnimalState. The target is set after enter, so the tapped point has the last word.
    auto follow = std::make_unique<Follow>();
    follow->enter(*this);
    follow->setTargetPos(n.get<Vector3>("vector3").value_or(Vector3::zero()));
    _state = std::move(follow);
}

void AnimalController::onGrow(const platform::Notification&) {
    if (!growModel) return;
    float s = growModel->getScale();
    // The sign of the horizontal scale is the mirroring left by flip, so it is carried over: at
    // -0.5, growth to 0.8 gives -0.8.
    bool flipped = transform().localScale().x < 0;
    transform().setLocalScale({flipped ? -s : s, s, 0});
}

void AnimalController::onDie(const platform::Notification&) {}

std::string AnimalController::stateName() const {
    return _state ? _state->name() : "";
}

void AnimalController::_changeState(std::unique_ptr<IAnimalState> next) {
    _state = std::move(next);
    _state->enter(*this);
}

bool AnimalController::_isExistFood() const {
    return getFoodObj() != nullptr;
}

void AnimalController::_rotate(const Vector3& targetPos, float rate) {
    Vector3 d = (targetPos - transform().position()).normalized();
    // Already at the point: no direction to turn to, keep the heading.
    if (d == Vector3::zero()) return;
    // Zero degrees points up and angles grow counterclockwise, hence the swapped and negated
    // arguments: a target straight to the right gives -90.
    float goal = std::atan2(-d.x, d.y) * platform::Mathf::Rad2Deg;
    float current = transform().rotation();
    // The share of the remaining angle closed this frame, so the turn eases out. At rate 0.5 and
    // 0.02 seconds it is 0.01: 90 degrees off turns by 0.9. The limit of 1 keeps a long frame from
    // swinging past the goal.
    float t = platform::Mathf::clamp01(context().time().deltaTime() * rate);
    transform().setRotation(current + platform::Mathf::deltaAngle(current, goal) * t);
}

void AnimalController::_step(const Vector3& targetPos, float speed) {
    Vector3 p = transform().position();
    Vector3 d = targetPos - p;
    float maxStep = context().time().deltaTime() * speed;
    float dist = d.magnitude();
    // Lands on the target when it is within this frame's reach, so a long frame cannot overshoot
    // it. At distance 0 the division is skipped.
    transform().setPosition(dist <= maxStep || dist == 0 ? targetPos : p + d / dist * maxStep);
}

Vector3 AnimalController::_getForward() const {
    Vector3 up = transform().up();
    return {up.x, up.y, 0};
}

void AnimalController::_setSortingOrder(int order) {
    if (spriteRenderer) spriteRenderer->sortingOrder = order;
}
