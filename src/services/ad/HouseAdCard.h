#pragma once
#include "platform/core/Callback.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/sdk/AdSdk.h"

namespace platform {
class RectTransform;
}

namespace BrellAD {

// A full-screen house ad: it plays for a number of game seconds, filling its progress bar, and
// reports once: finished when it ran to the end (or, without a length, when closed), skipped
// when closed early, failed when it vanished before either. Then it takes itself away. Of the
// tips below it, it shows one, the next one on each showing.
class HouseAdCard : public platform::Component {
public:
    using ShowResult = platform::sdk::AdSdk::ShowResult;

    static constexpr const char* CLOSE_BUTTON = "AdCloseButton";
    // Where the parts sit below the card's root object.
    static constexpr const char* CLOSE_BUTTON_PATH = "Card/AdCloseButton";
    static constexpr const char* PROGRESS_FILL_PATH = "Card/Progress/Fill";
    static constexpr const char* TIPS_PATH = "Card/Tips";

    // seconds 0: no length, the card stays until closed.
    void play(float seconds, platform::Callback<ShowResult> onResult);
    // The part played, 0 to 1.
    float progress() const;
    float length() const { return _seconds; }

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void _close();
    void _finish(ShowResult result);
    void _showProgress();
    void _showNextTip();

    float _seconds = 0;
    float _elapsed = 0;
    bool _reported = false;
    platform::Callback<ShowResult> _onResult;
    platform::Ref<platform::RectTransform> _fill;
};

}  // namespace BrellAD
