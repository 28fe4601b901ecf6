#pragma once

namespace platform {
class Context;
class SceneObject;
class TemplateRegistry;
}  // namespace platform

namespace marlo {

// The house network's placements, drawn with the game's own UI: the reward-video card (a little
// animated tank with a care tip, a progress bar and a close button), the interstitial card
// (the same without the bar) and the banner strip.
class HouseAdTemplates {
public:
    static void registerIn(platform::TemplateRegistry& registry);
    static platform::SceneObject& video(platform::Context& ctx, platform::SceneObject* parent);
    static platform::SceneObject& interstitial(platform::Context& ctx, platform::SceneObject* parent);
    static platform::SceneObject& banner(platform::Context& ctx, platform::SceneObject* parent);

    // Above the game, its tickers and its dialogs: a card takes every pointer event.
    static constexpr int CARD_SORT_ORDER = 200;
    static constexpr int BANNER_SORT_ORDER = 150;
    static constexpr float CARD_WIDTH = 560;
    static constexpr float CARD_HEIGHT = 800;
    static constexpr int TIPS = 4;
};

}  // namespace marlo
