/*
 * Puts static helpers in front of the platform's device, log and random source. Only the delayed
 * call needs the instance, which is made on first use, because a component has to run its
 * coroutine.
 */
#include "core/GameUtil.h"

#include <algorithm>

#include "core/BrellPlatform.h"
#include "platform/random/SystemRandom.h"

void GameUtil::wait(float time, std::function<void()> callback) {
    GameUtil& self = Instance();
    self.startRoutine(self._wait(time, std::move(callback)));
}

// Both parameters are taken by value, so the coroutine owns them while it is suspended.
platform::Routine GameUtil::_wait(float time, std::function<void()> callback) {
    co_await platform::waitSeconds(time);
    // Calling an empty std::function would throw.
    if (callback) callback();
}

bool GameUtil::isIOS() {
    return Brell::Platform::isIos();
}

bool GameUtil::isAndroid() {
    return Brell::Platform::isAndroid();
}

std::string GameUtil::getLang() {
    return platform::Context::current().device().japanese() ? "ja" : "en";
}

std::string GameUtil::getRandString(int length) {
    // Ids must differ between installs and leave the gameplay stream alone: the OS source.
    std::string hex = platform::SystemRandom::guid();
    std::erase(hex, '-');
    // A guid without dashes has 32 hex digits, so a length of 40 gives all 32. The clamp also
    // keeps a negative length from turning into a huge size_t; it gives an empty string.
    return hex.substr(0, static_cast<size_t>(std::clamp(length, 0, 32)));
}

bool GameUtil::isNetworkOnline() {
    return platform::Context::current().device().internetReachable;
}

void GameUtil::info(const std::string& message) {
    platform::Context::current().log().info(message);
}

void GameUtil::error(const std::string& message) {
    platform::Context::current().log().error(message);
}
