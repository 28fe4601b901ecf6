/*
 * Takes pictures of the screen in two ways and reports each through a callback once its file is on
 * disk. The full-screen path asks the capture service for a file and waits for it to appear. The
 * rectangle path encodes the picture and writes the file itself. Both clear away the previous file
 * first and share one wait, because a file that exists is their only sign of success.
 */
#include "services/ScreenShotService.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/render/ScreenCapture.h"

namespace Brell {

namespace fs = std::filesystem;

void ScreenShotService::Take(PathCallback callback) {
    startRoutine(_takePicture(std::move(callback)));
}

void ScreenShotService::TakeRect(platform::Rect rect, PathCallback callback) {
    startRoutine(_takeRect(rect, std::move(callback)));
}

std::string ScreenShotService::_getNormalScreenShotPath() const {
    return _inDataFolder(fileNameNormal);
}

std::string ScreenShotService::_getRectScreenShotPath() const {
    return _inDataFolder(fileNameRect);
}

std::string ScreenShotService::_inDataFolder(const std::string& name) const {
    return context().device().dataFolder.string() + "/" + name;
}

platform::Routine ScreenShotService::_takePicture(PathCallback callback) {
    std::string path = _getNormalScreenShotPath();
    context().capture().request(path);
    // The capture lands after this frame; the old picture goes first, so that its file cannot be
    // taken for the new one.
    std::error_code ec;
    // The error_code form reports a failure in ec instead of throwing, and a missing file, as on
    // the first picture, is no failure at all.
    fs::remove(path, ec);
    bool found = false;
    co_await _waitForFile(path, TAKE_LIMIT_SEC, &found);
    if (!found) context().log().warn("the picture did not appear in time: " + path);
    callback(found ? path : std::string());
}

platform::Routine ScreenShotService::_takeRect(platform::Rect rect, PathCallback callback) {
    co_await platform::endOfFrame();
    std::vector<uint8_t> png;
    std::string error;
    if (!context().backend().pngOfRect(context().buildDrawList(), rect, png, error)) {
        context().log().warn("cannot take the picture: " + error);
        _relay(callback, "");
        co_return;
    }
    std::string path = _getRectScreenShotPath();
    std::error_code ec;
    fs::remove(path, ec);
    while (fs::exists(path, ec))
        co_await platform::nextFrame();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    bool found = false;
    co_await _waitForFile(path, TAKE_RECT_LIMIT_SEC, &found);
    _relay(callback, found ? path : std::string());
}

platform::Routine ScreenShotService::_waitForFile(std::string path, float limit, bool* found) {
    float waited = 0;
    std::error_code ec;
    while (!(*found = fs::exists(path, ec)) && waited <= limit) {
        co_await platform::nextFrame();
        waited += context().time().deltaTime();
    }
}

void ScreenShotService::_relay(const PathCallback& callback, const std::string& path) {
    context().log().info("path:" + path);
    callback(path);
}

}  // namespace Brell
