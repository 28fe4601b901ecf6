#pragma once
#include <string>

#include "core/BrellSingletonMonoBehaviour.h"
#include "platform/core/Callback.h"
#include "platform/math/Rect.h"
#include "platform/routine/Routine.h"

namespace Brell {

// Pictures of the screen as PNG files in the data folder, one file of each kind, replaced by the
// next picture of that kind. Callers take one picture of a kind at a time.
class ScreenShotService : public SingletonMonoBehaviour<ScreenShotService> {
public:
    // The picture's path; empty when there is none.
    using PathCallback = platform::Callback<const std::string&>;

    std::string fileNameNormal = "screenShotNormal.png";
    std::string fileNameRect = "screenShotRect.png";
    // Game seconds a full-screen picture may take to appear before it counts as failed.
    float TAKE_LIMIT_SEC = 3;
    // Game seconds a rectangle picture may take to appear once its bytes are written.
    float TAKE_RECT_LIMIT_SEC = 0.5f;

    // The whole screen, as drawn at the end of this frame.
    void Take(PathCallback callback);
    // A rectangle of the screen in pixels (origin top left).
    void TakeRect(platform::Rect rect, PathCallback callback);

    std::string _getNormalScreenShotPath() const;
    std::string _getRectScreenShotPath() const;

private:
    platform::Routine _takePicture(PathCallback callback);
    platform::Routine _takeRect(platform::Rect rect, PathCallback callback);
    // Waits until the file exists, at most `limit` game seconds after the first look.
    platform::Routine _waitForFile(std::string path, float limit, bool* found);
    void _relay(const PathCallback& callback, const std::string& path);
    std::string _inDataFolder(const std::string& name) const;
};

}  // namespace Brell
