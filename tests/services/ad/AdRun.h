#pragma once
#include <memory>
#include <string>

#include "services/ad/ADService.h"
#include "services/ad/FakeAdSdk.h"
#include "support/TestContext.h"

namespace marlo::test {

// The ad facade on its account sets from a data-folder config.json, with network C served by a
// scripted SDK, on the test clock.
class AdRun {
public:
    // Account ids of the test's config.json, one per network and record.
    static const char* CONFIG;

    AdRun();

    platform::Context& ctx() { return t.ctx(); }
    // Seconds of game time in frames of 1/60 s.
    void seconds(double s) { t.seconds(s); }

    TestContext t;
    std::shared_ptr<FakeAdSdk> sdk = std::make_shared<FakeAdSdk>();
    BrellAD::ADService* ads = nullptr;
};

}  // namespace marlo::test
