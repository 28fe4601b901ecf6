#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace platform {
class SceneObject;
}
class DialogManager;
class PointModel;

// Drops a treasure chest into the tank at most once an hour, checking every 30 seconds. The
// moment of the last drop is saved, so a relaunch does not bring the next one sooner.
class TreasureManager : public platform::Component {
public:
    static constexpr const char* TREASURE_TEMPLATE = "Prefabs/Treasure/Treasure";
    static constexpr float CHECK_INTERVAL_SEC = 30;
    static constexpr double TREASURE_INTERVAL_SEC = 3600;
    static constexpr platform::Vector3 DROP_POSITION{-2, 5, 0};

    std::string treasureTemplate = TREASURE_TEMPLATE;   // resource path of the chest
    platform::Ref<platform::SceneObject> treasureInst;  // the chest made last
    float _time = 0;                                    // seconds since the last check
    // Handed on to every chest.
    platform::Ref<PointModel> pointModel;
    platform::Ref<DialogManager> dialogManager;

    void awake() override;
    void update() override;

private:
    void _check();
    bool _canTreasureTime() const;
    void _createTreasure();
};
