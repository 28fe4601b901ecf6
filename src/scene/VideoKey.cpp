/*
 * Starts a video on the A key while the game state is NONE, and logs the result when the callback
 * reports it.
 */
#include "scene/VideoKey.h"

#include "game/GameService.h"
#include "platform/core/Context.h"
#include "services/ad/ADService.h"

void VideoKey::update() {
    if (!context().input().keyDown("a") || GameService::state() != GameService::STATE::NONE) return;
    BrellAD::ADService::Instance().playMovie(
        {*this, [this](bool watched) {
             context().log().info(watched ? "video watched to the end" : "video not watched to the end");
         }});
}
