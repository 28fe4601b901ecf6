/*
 * Turns a press of the button into a reward video and, once that is watched through, into points.
 * The press goes to RewardVideo, whose answer comes back to _onMovie; the amount is drawn there,
 * paid into the wallet and named in a dialog.
 */
#include "points/MovieButtonWrapper.h"

#include <string>

#include "platform/core/Context.h"
#include "platform/ui/Button.h"
#include "points/PointModel.h"
#include "points/RewardVideo.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

void MovieButtonWrapper::awake() {
    if (auto* button = object().get<platform::Button>()) {
        button->onClick.add({*this, [this](platform::SceneObject&) { onClickButton(); }});
    }
}

void MovieButtonWrapper::onClickButton() {
    RewardVideo::play({*this, [this](bool watched) { _onMovie(watched); }});
}

void MovieButtonWrapper::_onMovie(bool watched) {
    // RewardVideo speaks to the player itself when no video is ready, so a false answer needs no
    // message here.
    if (!watched) return;
    int points = context().random().rangeInt(POINT_MIN, POINT_MAX);
    if (PointModel* wallet = pointModel.get()) wallet->increasePoint(points);
    if (DialogManager* dialogs = dialogManager.get()) {
        StringManager& strings = StringManager::Instance();
        dialogs->tell(strings.get("MOVIE_POINT_GET_ROW_RESULT_TITLE"),
                      strings.get("MOVIE_POINT_GET_ROW_RESULT_MESSAGE", std::to_string(points)));
    }
}
