#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "care/FoodManager.h"
#include "platform/core/Context.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "scene/GameScene.h"
#include "support/TestContext.h"

namespace {

// Hears every contact of the animal, as "enter|exit <slot of the other object>" in order.
struct ContactLog : platform::Component {
    std::vector<std::string>* log = nullptr;
    void onTriggerEnter2D(platform::BoxCollider2D& other) override { note("enter", other); }
    void onTriggerExit2D(platform::BoxCollider2D& other) override { note("exit", other); }
    void note(const char* what, platform::BoxCollider2D& other) {
        log->push_back(std::string(what) + " " + std::to_string(other.object().slot()));
    }
};

// The real game feeding: pieces dropped all along a while, chased and eaten while more sink.
std::vector<std::string> feedingContacts(float cellSize) {
    marlo::test::TestContext t;
    t.ctx().physics().setCellSize(cellSize);
    marlo::GameScene::build(t.ctx());
    t.frames(1);
    std::vector<std::string> log;
    platform::SceneObject* animal = t.ctx().scene().findWithTag("Player");
    animal->add<ContactLog>([&](ContactLog& c) { c.log = &log; });
    auto* food = t.ctx().scene().findOf<FoodManager>();
    for (int i = 0; i < 60; ++i) {
        food->postFood();
        t.seconds(0.4);
    }
    t.seconds(20);
    return log;
}

TEST(FeedingContactsTest, TheBroadPhaseKeepsEveryContactAndItsOrder) {
    // One cell holds every body: each pair is tested, as without a broad phase.
    std::vector<std::string> everyPair = feedingContacts(1e6f);
    EXPECT_GE(everyPair.size(), 10u);
    EXPECT_EQ(feedingContacts(platform::Physics2D::DEFAULT_CELL_SIZE), everyPair);
    EXPECT_EQ(feedingContacts(0.1f), everyPair);
}

}  // namespace
