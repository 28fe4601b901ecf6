/*
 * Checks the dump that components contribute to: each adds a named field with a callback, and
 * build() calls them to make one JSON object. A field lives as long as the component that owns it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/core/Context.h"
#include "platform/core/DumpFields.h"
#include "support/TestContext.h"

using namespace platform;

namespace {

// A piece that reports one number under a name of its choosing, as a game piece would.
struct Gauge : Component {
    std::string field;
    int value = 0;
    void awake() override {
        // The callback reads through this, so the component is passed along as owner: once it is
        // destroyed the callback must not run again, or it would read freed memory.
        context().dumpFields().add(field, {*this, [this](nlohmann::json& v) { v = value; }});
    }
};

Gauge& addGauge(Scene& scene, const std::string& field, int value) {
    // Name and value are set before awake(), which registers the field under the name it finds
    // then.
    return scene.create(field).add<Gauge>([&](Gauge& g) {
        g.field = field;
        g.value = value;
    });
}

TEST(DumpFieldsTest, AFieldShowsItsOwnersValueUntilTheOwnerDies) {
    marlo::test::TestContext t;
    Scene& scene = t.ctx().scene();
    DumpFields& fields = t.ctx().dumpFields();
    EXPECT_EQ(fields.build(), nlohmann::json::object());

    Gauge& level = addGauge(scene, "level", 3);
    addGauge(scene, "depth", 7);
    EXPECT_EQ(fields.build(), (nlohmann::json{{"level", 3}, {"depth", 7}}));
    level.value = 4;
    EXPECT_EQ(fields.build()["level"], 4) << "read when the dump is taken";

    scene.destroy(level.object());
    EXPECT_EQ(fields.build(), (nlohmann::json{{"depth", 7}})) << "gone as soon as its owner is destroyed";
    t.frames(1);
    EXPECT_EQ(fields.build(), (nlohmann::json{{"depth", 7}})) << "and after its memory is freed";
}

TEST(DumpFieldsTest, AValueThePieceMayNotHaveIsItselfOrNull) {
    std::optional<std::string> none, title = "Hello";
    EXPECT_EQ((nlohmann::json{{"title", none}, {"message", title}}),
              (nlohmann::json{{"title", nullptr}, {"message", "Hello"}}));
}

}  // namespace
