#pragma once
#include <string>
#include <vector>

#include "core/BrellSingletonMonoBehaviour.h"
#include "platform/core/Callback.h"
#include "platform/core/Ref.h"

namespace BrellAD {

// The one way the game asks for ads. The game picks a network per kind at start; hideAds()
// turns off every kind but the reward videos for the rest of the run.
class ADService : public Brell::SingletonMonoBehaviour<ADService> {
public:
    enum class TYPE { NET_A = 0, NET_B = 1, NET_C = 2, NET_D = 3, NET_E = 4 };

    static constexpr float INTERSTITIAL_GAP_SECONDS = 120;

    // Resource paths of the account sets; each holds one settings component per network.
    std::vector<std::string> adsetting_templates;
    platform::Ref<platform::SceneObject> bannerObject, interstitialObject, fullscreenObject, movieObject,
        popupObject;
    TYPE _bannerType = TYPE::NET_A;
    TYPE _interstitialType = TYPE::NET_A;
    TYPE _fullscreenType = TYPE::NET_A;
    TYPE _movieType = TYPE::NET_A;
    TYPE _movieTypeSecodary = TYPE::NET_A;
    bool _hideAds = false;
    // Seconds since network C last showed an interstitial (since the facade was made, before).
    float interstitial_time = 0;
    platform::Ref<platform::SceneObject> netABannerObject;

    // Ads the facade handed to a network to show, by kind, for the driver.
    struct Shown {
        int interstitials = 0, fullscreens = 0, popups = 0, videos = 0;
    };
    const Shown& shown() const { return _shown; }

    void awake() override;
    void update() override;

    void useBanner(TYPE type);
    void useInterstitial(TYPE type);
    void useFullscreen(TYPE type);
    void useMovie(TYPE type);
    void useMovieSecondary(TYPE type);
    void usePopup();
    void hideAds();

    void showBanner();
    // per: the chance in percent (0 never, 100 always).
    void showInterstitial(int per);
    void showFullscreen(int per);
    void showPopup();
    // The callback hears true once the video was watched to the end, false when none could be
    // shown or it was skipped or failed.
    void playMovie(platform::Callback<bool> callback);
    void playMovieSecondary(platform::Callback<bool> callback);
    // A reward video could be shown now.
    bool movieReady() const { return _canPlay(_movieType); }

    static const char* typeName(TYPE type);

private:
    platform::SceneObject* _pickSetting(platform::Ref<platform::SceneObject>& slot);
    template <class Setting>
    static Setting* _settingOn(const platform::Ref<platform::SceneObject>& slot);
    void _handNetC(const platform::Ref<platform::SceneObject>& slot);
    bool _drawWithin(int per);
    void _playOn(TYPE type, platform::Callback<bool> callback);
    static bool _canPlay(TYPE type);

    Shown _shown;
};

}  // namespace BrellAD
