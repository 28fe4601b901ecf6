#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/RotateMode.h"
#include "platform/tween/TweenTarget.h"

namespace platform {

class Sequence;
class TweenNode;

// Anything drawn with a colour that a tween may fade or tint: sprite renderers, UI graphics.
template <class G>
concept ColoredComponent = std::derived_from<G, Component> && requires(G& g) {
    { g.color } -> std::convertible_to<Color>;
};

// A handle to one animation of the current run; copies share it, an empty handle ignores
// every call. A tween plays on its own from the frame after it is made, reads its start
// value when it first moves (so it carries on from wherever the value is then) and uses
// quadratic ease-out unless told otherwise.
//
// Ending:
// - kill() stops it where it is, kill(true) jumps to its end values and runs onComplete;
//   an endless tween completes at the end of the loop it is in.
// - A tween whose target is destroyed ends silently at the next frame and never touches the
//   target again.
// - Inside its own onComplete the tween is already over: kill(), pause() and play() do
//   nothing, isPlaying() is false. A tween made there starts on the next frame with that
//   frame's whole time.
// - A step placed in a sequence is driven by the sequence: its own controls do nothing and
//   isPlaying() reports the sequence's state.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node);

    // Any value through a getter and a setter. Set a target when they reach into a scene
    // object, so the tween ends with it.
    static Tween to(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween to(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                    float duration);
    static Tween to(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end,
                    float duration);
    static Tween to(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);
    // The alpha of a colour behind a getter and a setter; red, green and blue stay.
    static Tween fade(std::function<Color()> get, std::function<void(Color)> set, float alpha,
                      float duration);

    // Transform tweens, targeting the transform's object.
    static Tween move(Transform& t, Vector3 end, float duration);
    static Tween moveX(Transform& t, float x, float duration);
    static Tween moveY(Transform& t, float y, float duration);
    static Tween moveLocal(Transform& t, Vector3 end, float duration);
    static Tween moveLocalX(Transform& t, float x, float duration);
    static Tween moveLocalY(Transform& t, float y, float duration);
    static Tween scale(Transform& t, float uniform, float duration);
    static Tween scale(Transform& t, Vector3 end, float duration);
    // Rotation about z in degrees.
    static Tween rotate(Transform& t, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween rotateLocal(Transform& t, float degrees, float duration,
                             RotateMode mode = RotateMode::Shortest);
    // Local turns about x, y and z in degrees, each axis the short way round.
    static Tween rotateLocal(Transform& t, Vector3 euler, float duration);

    // Colour and fade of a graphic, targeting the graphic itself (so the manager can pause
    // every colour tween of one renderer).
    template <ColoredComponent G>
    static Tween color(G& graphic, Color end, float duration) {
        return to([&graphic] { return Color(graphic.color); }, [&graphic](Color c) { graphic.color = c; },
                  end, duration)
            .setTarget(graphic);
    }
    template <ColoredComponent G>
    static Tween fade(G& graphic, float alpha, float duration) {
        return fade([&graphic] { return Color(graphic.color); }, [&graphic](Color c) { graphic.color = c; },
                    alpha, duration)
            .setTarget(graphic);
    }

    // An empty sequence to fill with steps; it plays like any tween.
    static Sequence sequence();

    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    // count < 0 loops forever.
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    Tween& setTarget(const TweenTarget& target);
    Tween& setId(std::string id);
    // Bound to its owner: a handler whose owner has died is not called. A handler that touches
    // only the tween's target may take the target's object as owner.
    Tween& onComplete(Callback<> fn);

    void play();
    void pause();
    void kill(bool complete = false);
    bool isPlaying() const;
    // Not yet completed or killed (a paused tween is active).
    bool isActive() const;

    explicit operator bool() const { return node_ != nullptr; }

protected:
    friend class Sequence;
    // The node as a root that may be controlled; none for an empty or nested handle.
    TweenNode* controllable() const;
    std::shared_ptr<TweenNode> node_;
};

}  // namespace platform
