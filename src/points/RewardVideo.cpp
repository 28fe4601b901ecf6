/*
 * Passes a request for a reward video on to the ad service, together with the caller's callback,
 * after telling the player if none is ready.
 */
#include "points/RewardVideo.h"

#include "platform/core/Context.h"
#include "services/ad/ADService.h"
#include "ui/DialogManager.h"
#include "ui/StringManager.h"

void RewardVideo::play(platform::Callback<bool> result) {
    auto& ads = BrellAD::ADService::Instance();
    // There is no return after the message: playMovie must still run, since it is what answers the
    // callback.
    if (!ads.movieReady()) _tellNoVideo();
    // Without a video ready the facade answers false at once.
    ads.playMovie(std::move(result));
}

void RewardVideo::_tellNoVideo() {
    platform::Context& ctx = platform::Context::current();
    auto* dialogs = ctx.scene().findOf<DialogManager>();
    if (!dialogs) {
        ctx.log().error("DialogManager is nothing");
        return;
    }
    dialogs->tell(std::nullopt, StringManager::Instance().get(NO_VIDEO));
}
