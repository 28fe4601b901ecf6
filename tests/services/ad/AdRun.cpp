/*
 * Builds the ad facade for a test from a config file, the account templates and the scripted SDK.
 * All three are put in place before the facade is created, because it draws on them from its first
 * frame on.
 */
#include "services/ad/AdRun.h"

#include <fstream>

#include "platform/core/Context.h"
#include "scene/AdSettingTemplate.h"
#include "services/ad/NetCWrapper.h"

namespace marlo::test {

// The ids name their network, platform and use, so a wrong one explains itself: b-an-inter is
// network B's Android interstitial. Network E has no iOS fullscreen record, and network F has an
// Android one only.
const char* AdRun::CONFIG = R"({"ad_accounts": {
  "net_a": {"banner_template": "Test/NetABanner",
            "ios_interstitial": {"api_key": "a-ios-key", "spot_id": "a-ios-spot"},
            "an_interstitial": {"api_key": "a-an-key", "spot_id": "a-an-spot"}},
  "net_b": {"banner": {"ios_id": "b-ios-banner", "an_id": "b-an-banner"},
            "interstitial": {"ios_id": "b-ios-inter", "an_id": "b-an-inter"},
            "default_banner": {"ios_id": "b-ios-default", "an_id": "b-an-default"},
            "default_interstitial": {"ios_id": "b-ios-default-inter", "an_id": "b-an-default-inter"}},
  "net_c": {"movie": {"ios_id": "c-ios", "an_id": "c-an"}},
  "net_d": {"ios": {"media_id": "d-ios-media", "spot_id": "d-ios-spot"},
            "an": {"media_id": "d-an-media", "spot_id": "d-an-spot"}},
  "net_e": {"ios_popup": {"partner_id": "e-ios-p", "media_id": "e-ios-m", "spot_id": "e-ios-s"},
            "an_popup": {"partner_id": "e-an-p", "media_id": "e-an-m", "spot_id": "e-an-s"},
            "an_fullscreen": {"partner_id": "e-an-fp", "media_id": "e-an-fm", "spot_id": "e-an-fs"}},
  "net_f": {"an": {"sdk_key": "f-an-key"}}
}})";

AdRun::AdRun() {
    std::ofstream(t.dataDir() / "config.json") << CONFIG;
    AdSettingTemplate::registerIn(ctx().templates());
    BrellAD::NetCWrapper::setSdk(sdk);
    // The template list is filled in while the component is being added, so it is there when the
    // frame below runs. A test may still change it afterwards.
    ads = &ctx().scene().create("ADService").add<BrellAD::ADService>([](BrellAD::ADService& a) {
        a.adsetting_templates = {AdSettingTemplate::PATH};
    });
    // A frame of zero length lets the facade start without using up game time, so the waits in the
    // tests count from zero.
    t.frames(1, 0);
}

}  // namespace marlo::test
