#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class Animator;
}
class PointModel;
class DialogManager;

// A chest that sinks to the floor. Tapped there, it offers to open for a reward video; watched
// to the end, it opens and pays 10 to 29 points.
class Treasure : public platform::Component {
public:
    static constexpr float DROP_SEC = 5;
    static constexpr const char* OPEN_TRIGGER = "Open";
    // The open sprite is taller than the closed one: this keeps its bottom where the chest stood.
    static constexpr platform::Vector3 OPEN_SHIFT{-0.03f, 0.15f, 0};
    static constexpr float RESULT_DELAY_SEC = 1;
    static constexpr int POINT_MIN = 10;
    static constexpr int POINT_MAX = 29;
    static constexpr const char* OK = "OK";
    static constexpr const char* CANCEL = "Cancel";

    // Where the chest comes to rest; the template puts it on its own tank's sand.
    float GROUND_Y = -2;

    platform::Ref<PointModel> pointModel;
    platform::Ref<DialogManager> dialogManager;
    platform::Ref<platform::Animator> _animator;
    bool is_ground = false;
    bool has_taped = false;

    void awake() override;
    // Starts the sinking; the manager calls it right after making the chest.
    void drop();
    void onGesture(const platform::Notification& n);

private:
    bool _opened = false;  // the chest has paid, or is about to
    void _tap();
    void _onOffer(const std::string& button);
    void _movie();
    void _onMovie(bool watched);
    void _open();
    void _treasureResult();
    void _destroy();
};
