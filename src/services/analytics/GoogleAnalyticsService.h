#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/BrellSingletonMonoBehaviour.h"
#include "services/analytics/GoogleAnalyticsForApps.h"

namespace Brell {

// Where the game reports play events. It makes a sender only when the deployed app or the player
// configured both a tracking id and a collector; otherwise every event stays on the device.
class GoogleAnalyticsService : public SingletonMonoBehaviour<GoogleAnalyticsService> {
public:
    std::string profileId;
    std::string appname;
    std::string appversion = "0.0.1";
    bool autoConnect = true;
    std::unique_ptr<GoogleAnalyticsForApps> m_ga;

    // An event as the game reported it, sent or not (for the driver).
    struct Reported {
        std::string event;
        int value = 0;
        std::string label;
    };

    // Events reported before the set-up (the wallet's first balance) wait for it, up to this many.
    static constexpr size_t MAX_EARLY_EVENTS = 64;

    void awake() override;
    // What is still unsent is counted in the log (see GoogleAnalyticsForApps::endOfRun).
    void onDestroy() override;

    // Reads the settings and connects; events reported before go out now.
    void init();
    // Makes the sender, once, when a tracking id and a collector are configured.
    void Connect();
    // Three posts with a sender: session start, the event, session end.
    void SendEvent(const std::string& eventName, int value, const std::string& label);
    void SendScreenTitle(const std::string& screenTitle);

    // Events reported since the last call.
    std::vector<Reported> takeReported() { return std::exchange(_reported, {}); }

private:
    void _send(const Reported& r);

    std::vector<Reported> _reported;
    bool _setUp = false;
    std::vector<Reported> _early;
};

}  // namespace Brell
