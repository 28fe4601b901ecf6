/*
 * Runs one showing of a house ad, from choosing its tip to giving the caller an answer. play sets
 * the length and the callback, and update counts game time against that length. The end of the
 * time, the close button and the destruction of the object each lead to a result. They share
 * _reported, so the first to arrive decides and the later ones do nothing.
 */
#include "services/ad/HouseAdCard.h"

#include <algorithm>

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace BrellAD {

namespace {
// Lives in the context's statics because a card is destroyed after its showing, while the count
// has to carry on to the next card.
struct TipTurn {
    size_t next = 0;
};
}  // namespace

void HouseAdCard::_showNextTip() {
    platform::SceneObject* tips = object().findChild(TIPS_PATH);
    if (!tips || tips->transform().children().empty()) return;
    const auto& all = tips->transform().children();
    size_t& next = context().statics<TipTurn>().next;
    // Exactly one tip ends up active: with 3 tips and next at 4, that is index 1.
    for (size_t i = 0; i < all.size(); ++i)
        all[i]->object().setActive(i == next % all.size());
    ++next;
}

void HouseAdCard::awake() {
    _showNextTip();
    _fill = platform::Ref<platform::RectTransform>(
        object().getInChild<platform::RectTransform>(PROGRESS_FILL_PATH));
    auto* button = object().getInChild<platform::Button>(CLOSE_BUTTON_PATH);
    if (!button) {
        context().log().error("HouseAdCard: no " + std::string(CLOSE_BUTTON));
        return;
    }
    button->onClick.add({*this, [this](platform::SceneObject&) { _close(); }});
}

void HouseAdCard::play(float seconds, platform::Callback<ShowResult> onResult) {
    _seconds = std::max(0.0f, seconds);
    _elapsed = 0;
    _onResult = std::move(onResult);
    _showProgress();
}

float HouseAdCard::progress() const {
    // The test also avoids dividing by zero for a card without a length.
    return _seconds > 0 ? std::min(1.0f, _elapsed / _seconds) : 0;
}

void HouseAdCard::update() {
    if (_seconds <= 0 || _reported) return;
    _elapsed += context().time().deltaTime();
    _showProgress();
    if (_elapsed >= _seconds) _finish(ShowResult::Finished);
}

void HouseAdCard::_showProgress() {
    if (_fill) _fill->anchorMax.x = progress();
}

void HouseAdCard::_close() {
    _finish(_seconds > 0 ? ShowResult::Skipped : ShowResult::Finished);
}

void HouseAdCard::_finish(ShowResult result) {
    if (_reported) return;
    // Must be set before the card is destroyed, or onDestroy would report Failed for a card that
    // already has its result.
    _reported = true;
    context().scene().destroy(object());
    _onResult(result);
}

void HouseAdCard::onDestroy() {
    // Taken away by something else (a new scene): whoever waits still gets an answer.
    if (_reported) return;
    _reported = true;
    _onResult(ShowResult::Failed);
}

}  // namespace BrellAD
