#pragma once
#include <string>

#include "growth/GrowModel.h"
#include "platform/core/Component.h"
#include "save/DateTime.h"
#include "support/TestContext.h"

namespace marlo::test {

// Counts the "onGrow" notifications it receives.
class GrowCounter : public platform::Component {
public:
    int count = 0;
    void awake() override;
    void onGrow(const platform::Notification&) { ++count; }
};

// A run holding the growth model the way the game scene does, with its "onGrow" counted.
class GrowRun {
public:
    explicit GrowRun(const std::string& language = "en") : t(language) {}

    // Places the model and runs its start step in a frame that takes no time, so the device clock
    // stands exactly where the test put it.
    GrowModel& boot();
    // The app is killed after the clock moved by `seconds`, and comes back.
    GrowModel& relaunchAfter(double seconds);

    DateTime now() const;
    // A moment `seconds` before the current one.
    DateTime ago(double seconds) const;

    TestContext t;
    GrowModel* model = nullptr;
    GrowCounter* counter = nullptr;
};

}  // namespace marlo::test
