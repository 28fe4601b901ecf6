/*
 * Builds animation nodes, registers them with the tween manager of the current Context and wraps
 * them in handles. The factories reduce each kind of value to two functions: one reads the start,
 * the other writes the value for an eased share k. As the start is not known when the tween is
 * made, both functions share a small heap block that the first fills and the second reads. On a
 * finished handle, setters go straight to the node, play(), pause() and kill() pass through
 * controllable(), and the state queries ask the root.
 */
#include "platform/tween/Tween.h"

#include <utility>

#include "platform/core/Context.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/SequenceNode.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweenNode.h"

namespace platform {

namespace {

// Unclamped: the back curves go past both ends.
float lerp(float a, float b, float k) {
    // From 10 to 20, a k of -0.1 gives 9 and a k of 1.1 gives 21.
    return a + (b - a) * k;
}
Vector2 lerp(Vector2 a, Vector2 b, float k) {
    return a + (b - a) * k;
}
Vector3 lerp(Vector3 a, Vector3 b, float k) {
    return Vector3::lerp(a, b, k);
}
Color lerp(Color a, Color b, float k) {
    return Color::lerp(a, b, k);
}

Tween start(std::shared_ptr<TweenNode> node) {
    // Registered before the return, because the move leaves node empty. sequence() repeats this
    // step itself, as it has to return a Sequence.
    Context::current().tweens().add(node);
    return Tween(std::move(node));
}

template <class T>
Tween value(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
    // Held by shared_ptr because two separate closures use it, and a copied std::function must
    // still see the same start. With a start of 4 and an end of 10, k = 0.5 sets 7.
    auto from = std::make_shared<T>();
    return start(std::make_shared<ValueTweenNode>(
        duration, [get = std::move(get), from] { *from = get(); },
        [set = std::move(set), from, end](float k) { set(lerp(*from, end, k)); }));
}

// One axis of a vector property; the other axes keep whatever they are at each step.
Tween axis(std::function<Vector3()> get, std::function<void(Vector3)> set, float Vector3::*which, float end,
           float duration) {
    return value<float>([get, which] { return get().*which; },
                        [get, set, which](float v) {
                            // Read afresh at each write, so moveX() and moveY() can run on one
                            // transform together; a vector kept from the start would undo the
                            // other tween's axis.
                            Vector3 p = get();
                            p.*which = v;
                            set(p);
                        },
                        end, duration);
}

// Animates a single angle. The end is settled together with the start, since the short way round
// depends on where the turn begins.
Tween angle(std::function<float()> get, std::function<void(float)> set, float end, float duration,
            RotateMode mode) {
    struct Span {
        float from = 0, to = 0;
    };
    auto span = std::make_shared<Span>();
    return start(std::make_shared<ValueTweenNode>(
        duration,
        [get = std::move(get), span, end, mode] {
            // From 350 to 10, Shortest stores 370 as the end and turns forward by 20, so the
            // setter may be given angles beyond 360. Exact stores 10 and turns back by 340.
            span->from = get();
            span->to = mode == RotateMode::Shortest ? span->from + Mathf::deltaAngle(span->from, end) : end;
        },
        [set = std::move(set), span](float k) { set(lerp(span->from, span->to, k)); }));
}

// The functions refer to t itself and do not keep it alive. Each caller therefore adds
// setTarget(t), which ends the tween when the object is destroyed.
auto worldPosition(Transform& t) {
    return std::pair{std::function<Vector3()>([&t] { return t.position(); }),
                     std::function<void(Vector3)>([&t](Vector3 p) { t.setPosition(p); })};
}

auto localPosition(Transform& t) {
    return std::pair{std::function<Vector3()>([&t] { return t.localPosition(); }),
                     std::function<void(Vector3)>([&t](Vector3 p) { t.setLocalPosition(p); })};
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

Tween Tween::to(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return value<float>(std::move(get), std::move(set), end, duration);
}

Tween Tween::to(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return value<Vector2>(std::move(get), std::move(set), end, duration);
}

Tween Tween::to(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return value<Vector3>(std::move(get), std::move(set), end, duration);
}

Tween Tween::to(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return value<Color>(std::move(get), std::move(set), end, duration);
}

// Animates the alpha as a plain float. Each write reads the whole colour again, so changes made to
// red, green or blue in the meantime survive. The getter is copied into both closures because both
// call it.
Tween Tween::fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    return value<float>([get] { return get().a; },
                        [get, set](float a) {
                            Color c = get();
                            c.a = a;
                            set(c);
                        },
                        alpha, duration);
}

Tween Tween::move(Transform& t, Vector3 end, float duration) {
    auto [get, set] = worldPosition(t);
    // setTarget() returns a reference to the temporary handle made by to(); returning by value
    // copies the handle, and with it the share in the node, before the temporary goes.
    return to(get, set, end, duration).setTarget(t);
}

Tween Tween::moveX(Transform& t, float x, float duration) {
    auto [get, set] = worldPosition(t);
    return axis(get, set, &Vector3::x, x, duration).setTarget(t);
}

Tween Tween::moveY(Transform& t, float y, float duration) {
    auto [get, set] = worldPosition(t);
    return axis(get, set, &Vector3::y, y, duration).setTarget(t);
}

Tween Tween::moveLocal(Transform& t, Vector3 end, float duration) {
    auto [get, set] = localPosition(t);
    return to(get, set, end, duration).setTarget(t);
}

Tween Tween::moveLocalX(Transform& t, float x, float duration) {
    auto [get, set] = localPosition(t);
    return axis(get, set, &Vector3::x, x, duration).setTarget(t);
}

Tween Tween::moveLocalY(Transform& t, float y, float duration) {
    auto [get, set] = localPosition(t);
    return axis(get, set, &Vector3::y, y, duration).setTarget(t);
}

Tween Tween::scale(Transform& t, float uniform, float duration) {
    return scale(t, Vector3(uniform, uniform, uniform), duration);
}

Tween Tween::scale(Transform& t, Vector3 end, float duration) {
    // Both closures hold t by reference, so the target set here is needed for the same reason as
    // with the position tweens.
    return to([&t] { return t.localScale(); }, [&t](Vector3 s) { t.setLocalScale(s); }, end, duration)
        .setTarget(t);
}

Tween Tween::rotate(Transform& t, float degrees, float duration, RotateMode mode) {
    return angle([&t] { return t.rotation(); }, [&t](float r) { t.setRotation(r); }, degrees, duration, mode)
        .setTarget(t);
}

Tween Tween::rotateLocal(Transform& t, float degrees, float duration, RotateMode mode) {
    return angle([&t] { return t.localRotation(); }, [&t](float r) { t.setLocalRotation(r); }, degrees,
                 duration, mode)
        .setTarget(t);
}

Tween Tween::rotateLocal(Transform& t, Vector3 euler, float duration) {
    // Holds the start angles in first and the end angles in second, filled when the start is read.
    auto span = std::make_shared<std::pair<Vector3, Vector3>>();
    return start(std::make_shared<ValueTweenNode>(
                     duration,
                     [&t, span, euler] {
                         // The angles are read once and each axis gets its own short way: from
                         // (350, 0, 90) to (10, 0, 0) the stored end is (370, 0, 0). Later steps
                         // work from this pair and not from what the transform returns after a
                         // write.
                         Vector3 from = t.localEulerAngles();
                         span->first = from;
                         span->second = {from.x + Mathf::deltaAngle(from.x, euler.x),
                                         from.y + Mathf::deltaAngle(from.y, euler.y),
                                         from.z + Mathf::deltaAngle(from.z, euler.z)};
                     },
                     [&t, span](float k) { t.setLocalEulerAngles(lerp(span->first, span->second, k)); }))
        .setTarget(t);
}

Sequence Tween::sequence() {
    auto node = std::make_shared<SequenceNode>();
    Context::current().tweens().add(node);
    return Sequence(std::move(node));
}

// Like the other setters, this changes the shared node, so copies of the handle see it too. An
// empty handle skips the call and still returns itself, which keeps chains working.
Tween& Tween::setEase(Ease ease) {
    if (node_) node_->setEase(ease);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (node_) node_->setDelay(seconds);
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (node_) node_->setLoops(count, type);
    return *this;
}

Tween& Tween::setTarget(const TweenTarget& target) {
    if (node_) node_->setTarget(target);
    return *this;
}

Tween& Tween::setId(std::string id) {
    if (node_) node_->setId(std::move(id));
    return *this;
}

Tween& Tween::onComplete(Callback<> fn) {
    if (node_) node_->setOnComplete(std::move(fn));
    return *this;
}

// The result is a plain pointer that does not keep the node alive. A caller whose call may run
// callbacks needs its own shared_ptr, as kill() has.
TweenNode* Tween::controllable() const {
    return node_ && !node_->nested() ? node_.get() : nullptr;
}

void Tween::play() {
    if (TweenNode* n = controllable()) n->play();
}

void Tween::pause() {
    if (TweenNode* n = controllable()) n->pause();
}

void Tween::kill(bool complete) {
    // Held here so that a callback dropping the last other handle cannot free it mid-call.
    std::shared_ptr<TweenNode> keep = node_;
    if (TweenNode* n = controllable()) n->kill(complete);
}

// Asks the root and not the node, so a step in a paused sequence reports false. Having no root
// counts as not playing.
bool Tween::isPlaying() const {
    if (!node_) return false;
    auto root = node_->root();
    return root && root->isPlaying();
}

// Also goes by the root: a step that has reached its own end still counts as active while the
// sequence around it is.
bool Tween::isActive() const {
    if (!node_) return false;
    auto root = node_->root();
    return root && root->isActive();
}

}  // namespace platform
