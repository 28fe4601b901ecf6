#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AudioController;
namespace platform {
class SceneObject;
class Text;
}  // namespace platform

// The sound player's development overlay, shown while its DebugMode is on: the fade settings,
// every clip it holds with the playing one marked and a button to play it, and the two stops.
// Built again when the player has loaded another clip.
class AudioControllerOverlay : public platform::Component {
public:
    platform::Ref<AudioController> controller;

    void update() override;

private:
    void _show(AudioController& player);
    void _build(AudioController& player);
    void _refresh(const AudioController& player);

    platform::Ref<platform::SceneObject> overlay_;
    size_t clips_ = 0;
    std::vector<platform::Ref<platform::Text>> texts_;
};
