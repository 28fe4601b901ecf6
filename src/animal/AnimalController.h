#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "animal/IAnimalState.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

class FoodManager;
class GrowModel;
class LayoutManager;

namespace platform {
class Animator;
class SceneObject;
class SpriteRenderer;
}  // namespace platform

// Runs the animal's behaviour states and gives them the ways to swim, to pick targets, to change
// the drawing layer among the decorations and to eat. Taps turn into a reaction or a swim.
class AnimalController : public platform::Component {
public:
    static constexpr int MAX_ORDER_IN_LAYER = 100;
    static constexpr float ARRIVE_RATE = 0.1f;
    static constexpr float CAMERA_OUT_X = 5;

    platform::Ref<GrowModel> growModel;
    platform::Ref<FoodManager> foodManager;
    platform::Ref<LayoutManager> layoutManager;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    platform::Ref<platform::SceneObject> mouseObj;
    platform::Ref<platform::Animator> animator;

    void awake() override;
    void start() override;
    void update() override;

    // Movement.
    bool hasArrived(const platform::Vector3& targetPos) const;
    void move(const platform::Vector3& targetPos, float speed, bool is_fast_rotation);
    // Whether the point lies inside the circle that `move` swims when the point is square beside
    // the animal: such a point is circled, never reached.
    bool isInsideTurningCircle(const platform::Vector3& targetPos, bool is_fast_rotation) const;
    void moveForward(float speed);
    void flip(const platform::Vector3& targetPos);

    // Target points.
    platform::Vector3 getRandomPosition();
    platform::Vector3 getCameraOutPosition() const;
    platform::Vector3 getReactionPosition();

    // Drawing layer among the decorations.
    int getSortingOrder() const;
    void changeMaxOrderInLayer();
    void changeOrderInLayer();

    // Food.
    platform::SceneObject* getFoodObj() const;
    platform::Vector3 convertPosFromMouse(const platform::Vector3& targetPos) const;
    void eatFood(platform::SceneObject& food);
    std::unique_ptr<IAnimalState> forceStateCheck(std::initializer_list<std::string_view> forces) const;

    void playTapSound();

    void onGesture(const platform::Notification& n);
    void onGrow(const platform::Notification& n);
    void onDie(const platform::Notification& n);

    // The current behaviour and its class name; none and empty before the scene starts.
    const IAnimalState* state() const { return _state.get(); }
    std::string stateName() const;

private:
    void _changeState(std::unique_ptr<IAnimalState> next);
    bool _isExistFood() const;
    void _rotate(const platform::Vector3& targetPos, float rate);
    void _step(const platform::Vector3& targetPos, float speed);
    platform::Vector3 _getForward() const;
    void _setSortingOrder(int order);

    std::unique_ptr<IAnimalState> _state;
};
