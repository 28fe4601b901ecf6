/*
 * Alternates between a random wait and a chance to send out a visitor. Each frame the update
 * starts a countdown if none is running; when it finishes, the gate is asked, and if open the
 * shared template is dressed as fish or crab, copied, and the copy is moved across and destroyed
 * at the end. The flag is_timer_on ties the frame loop to the countdown.
 */
#include "points/BonusAnimalManager.h"

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/render/JellyWobble.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "points/BonusAnimal.h"
#include "points/SurpriseGate.h"

using platform::SceneObject;

namespace {

nlohmann::json visitorFields(const platform::Scene& scene) {
    nlohmann::json list = nlohmann::json::array();
    for (const BonusAnimal* visitor : scene.findAllOf<BonusAnimal>()) {
        platform::Vector3 p = visitor->transform().position();
        list.push_back({{"rank", static_cast<int>(visitor->rank)},
                        {"x", p.x},
                        {"y", p.y},
                        {"tapped", visitor->is_tapped}});
    }
    return list;
}

}  // namespace

void BonusAnimalManager::awake() {
    context().dumpFields().add("visitors",
                               {*this, [this](nlohmann::json& v) { v = visitorFields(context().scene()); }});
}

void BonusAnimalManager::update() {
    if (!is_timer_on) appearTimer();
}

void BonusAnimalManager::appearTimer() {
    // Raised first, so the next frames' updates do not start a second countdown over this one.
    is_timer_on = true;
    delay = context().random().range(DELAY_MIN, DELAY_MAX);
    timer.start(delay, step);
    _elapsed = timer.subscribeElapsed({*this, [this](float left) { OnTimerElapsed(left); }});
    _finished = timer.subscribeFinished({*this, [this] { OnTimerFinished(); }});
}

void BonusAnimalManager::OnTimerElapsed(float) {}

void BonusAnimalManager::OnTimerFinished() {
    // The next wait starts on the next frame, whatever this one brings.
    is_timer_on = false;
    // Each wait subscribes anew, so the handlers of the finished one are removed here; they must
    // not pile up on the shared timer.
    timer.unsubscribeElapsed(_elapsed);
    timer.unsubscribeFinished(_finished);
    // With the gate closed this wait brings no visitor, and the next wait is drawn all the same.
    if (_check()) _launch();
}

bool BonusAnimalManager::_check() const {
    return SurpriseGate::isOpen();
}

void BonusAnimalManager::_launch() {
    platform::Context& ctx = context();
    float y0 = ctx.random().range(START_Y_MIN, START_Y_MAX);
    float y1 = ctx.random().range(END_Y_MIN, END_Y_MAX);
    SceneObject* tmpl = ctx.templates().load(ctx, BONUS_ANIMAL_TEMPLATE);
    if (!tmpl) return;
    // Dressing comes before placing because it takes the heights by reference and replaces both
    // for a crab.
    float time = _dress(*tmpl, y0, y1);
    // The copy is made from the template, so the start height has to be on it before
    // instantiating; x stays the template's own.
    tmpl->transform().setPosition({tmpl->transform().position().x, y0, 0});
    SceneObject* visitor = ctx.instantiate(BONUS_ANIMAL_TEMPLATE);
    if (!visitor) return;
    if (auto* bonus = visitor->get<BonusAnimal>()) {
        bonus->pointModel = pointModel;
        bonus->tickerManager = tickerManager;
    }
    walk(*visitor, y1, time);
}

// The changes stay on the template: a visitor starts from whatever the last one was given.
float BonusAnimalManager::_dress(SceneObject& tmpl, float& y0, float& y1) {
    platform::Context& ctx = context();
    auto* renderer = tmpl.get<platform::SpriteRenderer>();
    auto* animal = tmpl.get<BonusAnimal>();
    if (!renderer || !animal) {
        ctx.log().error(std::string("BonusAnimal template is incomplete: ") + BONUS_ANIMAL_TEMPLATE);
    }
    bool rare = ctx.random().rangeInt(1, RARE_ONE_IN) == 1;
    std::string sprite = RARE_SPRITE;
    if (rare) {
        if (auto* wobble = tmpl.get<platform::JellyWobble>()) {
            wobble->amount = RARE_WOBBLE_HEAT;
            wobble->speed = RARE_WOBBLE_SPEED;
        }
        // Overwrites the caller's heights, keeping the crab's start and end both between -4 and
        // -0.5.
        y0 = ctx.random().range(RARE_Y_MIN, RARE_Y_MAX);
        y1 = ctx.random().range(RARE_Y_MIN, RARE_Y_MAX);
    } else {
        // A draw of 3 gives "Sprite/fish3".
        sprite = NORMAL_SPRITE + std::to_string(ctx.random().rangeInt(1, NORMAL_KINDS));
    }
    if (renderer) renderer->sprite = platform::Sprite::load(ctx, sprite);
    if (animal) animal->rank = rare ? RANK::RARE : RANK::NORMAL;
    return rare ? RARE_WALK_SEC : NORMAL_WALK_SEC;
}

// Both moves run side by side for the same time, making a straight slanted path. From x = 5 the
// visitor ends at 5 - 8 = -3; a fish covers those 8 units in 25 seconds, a crab in 2.5. Completion
// destroys the visitor, tapped or not.
void BonusAnimalManager::walk(SceneObject& visitor, float y1, float time) {
    platform::Transform& t = visitor.transform();
    platform::Tween::sequence()
        .append(platform::Tween::moveY(t, y1, time))
        .join(platform::Tween::moveX(t, t.position().x + WALK_X, time))
        .onComplete({visitor, [&visitor] { visitor.scene().destroy(visitor); }});
}
