#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "animal/AnimalTankRun.h"
#include "animal/Normal.h"
#include "platform/core/Context.h"

namespace {

using marlo::test::AnimalTankRun;
using platform::Vector3;

constexpr float DT = 1.0f / 60;
constexpr int MINUTES = 10;

struct Wander {
    std::set<std::pair<float, float>> targets;
    double longestOnOnePoint = 0;
};

// Ten minutes of idle wandering: every point the animal heads for, and the longest it kept one.
Wander wander(uint64_t seed) {
    AnimalTankRun run;
    run.setFullness(100);
    run.ctx().random().reseed(seed);
    Wander w;
    Vector3 current;
    double since = 0;
    for (int frame = 0; frame < MINUTES * 60 * 60; ++frame) {
        run.t.frames(1, DT);
        auto* normal = dynamic_cast<const Normal*>(run.controller->state());
        if (!normal) continue;
        since += DT;
        if (normal->targetPos() == current) continue;
        w.longestOnOnePoint = std::max(w.longestOnOnePoint, since);
        since = 0;
        current = normal->targetPos();
        w.targets.insert({current.x, current.y});
    }
    w.longestOnOnePoint = std::max(w.longestOnOnePoint, since);
    return w;
}

// At the slow wander the animal turns in a circle wider than its arrival radius: a point beside
// it used to be circled for ever, the same loop every 40 s.
TEST(WanderTest, IdleWanderingHeadsForManyPointsAndNeverCirclesOne) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        Wander w = wander(seed);
        EXPECT_GE(w.targets.size(), 30u);
        EXPECT_LE(w.longestOnOnePoint, 20 + 2 * DT);
    }
}

}  // namespace
