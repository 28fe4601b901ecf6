#include "layout/Anago.h"

#include <algorithm>

#include "core/PlayState.h"
#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"

void Anago::awake() {
    _registerDump();
}

void Anago::start() {
    sprite = platform::Ref<platform::SpriteRenderer>(object().get<platform::SpriteRenderer>());
    param.type = AnimalType;
    _show(MIN_ANIMATION_NUM);
}

void Anago::update() {
    if (!is_timer_on) _heightChangeTimer();
}

std::string Anago::_getFileName(int num) const {
    std::string digits = std::to_string(num);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    switch (param.type) {
        case TYPE::GOMA:
            return GOMA_PREFIX + digits;
        case TYPE::YELLOW:
            return YELLOW_PREFIX + digits;
    }
    return "";
}

bool Anago::_check() const {
    return PlayState::state() == PlayState::STATE::NONE &&
           PlayState::layout_state() == PlayState::LAYOUT_STATE::NONE &&
           SaveWrapper::getBool(KeyDefine::TUTO_FIRST_GET_GOODS);
}

void Anago::_heightChangeTimer() {
    is_timer_on = true;
    delay = context().random().range(0.5f, 8.0f);
    timer.start(delay, step);
    elapsed_ = timer.subscribeElapsed({*this, [this](float left) { OnTimerElapsed(left); }});
    finished_ = timer.subscribeFinished({*this, [this] { OnTimerFinished(); }});
}

void Anago::OnTimerElapsed(float /*timeLeft*/) {}

void Anago::OnTimerFinished() {
    is_timer_on = false;
    timer.unsubscribeElapsed(elapsed_);
    timer.unsubscribeFinished(finished_);
    if (!_check()) return;
    old_height = param.height;
    int a = context().random().rangeInt(5, 11);
    // The draw often falls outside the frames, so the eel often goes all the way down or up.
    int drawn = context().random().rangeInt(param.height - a, param.height + a - 1);
    param.height = std::clamp(drawn, MIN_ANIMATION_NUM, MAX_ANIMATION_NUM);
    startRoutine(_changeSpriteSlowly());
}

// A routine still stepping when the next one starts keeps stepping the same old_height, so
// the eel moves faster until both reach the new target.
platform::Routine Anago::_changeSpriteSlowly() {
    while (old_height != param.height) {
        old_height += old_height > param.height ? -1 : 1;
        _show(old_height);
        co_await platform::waitSeconds(STEP_SECONDS);
    }
}

void Anago::_show(int frame) {
    shown_ = frame;
    if (platform::SpriteRenderer* renderer = sprite.get())
        renderer->sprite = platform::Sprite::load(context(), _getFileName(frame));
}

// The field lists every eel alive when the dump is made, so it outlives any one eel.
void Anago::_registerDump() {
    platform::Context& ctx = context();
    ctx.dumpFields().add(
        "eels", platform::DumpFields::Writer::unowned([&ctx](nlohmann::json& out) {
            out = nlohmann::json::array();
            for (const Anago* eel : ctx.scene().findAllOf<Anago>())
                out.push_back({{"type", static_cast<int>(eel->param.type)}, {"frame", eel->shownFrame()}});
        }));
}
