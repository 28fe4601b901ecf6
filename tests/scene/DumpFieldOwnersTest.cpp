/*
 * Destroys one named scene object per case, each time in a freshly built game, and checks that
 * exactly that object's fields drop out of the dump. The table pairs object names with the fields
 * they give, and the union of its rows doubles as the expected full dump. A dump field listed in
 * no row therefore fails the first comparison, whichever object is being tested.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/core/DumpFields.h"
#include "scene/GameScene.h"
#include "services/AudioControlService.h"
#include "support/TestContext.h"

namespace {

std::set<std::string> names(const nlohmann::json& dump) {
    std::set<std::string> out;
    for (const auto& [name, value] : dump.items())
        out.insert(name);
    return out;
}

// Each piece of the game gives its own dump fields: they are there while it lives and go with it.
TEST(DumpFieldOwnersTest, EachPiecesFieldsGoWithIt) {
    struct Case {
        const char* object;
        std::set<std::string> fields;
    } cases[] = {
        {"Animal", {"animal"}},
        {"AudioControlService", {"bgm", "se_muted", "sounds"}},
        {"DialogManager", {"dialog", "dialogs_waiting"}},
        {"FoodManager", {"food"}},
        {"GameService", {"state", "layout_state", "reminders"}},
        {"GrowModel", {"grow"}},
        {"GrowUIManager", {"labels", "sliders", "buttons"}},
        {"LayoutManager", {"tank"}},
        {"LayoutUIManager", {"layout"}},
        {"ShopManager", {"shop"}},
        {"PointModel", {"point"}},
        {"TickerManager", {"tickers", "ticker_queue"}},
        {"UserItemModel", {"items"}},
        {"WaterManager", {"water"}},
        {"ADService", {"ads"}},
        {"Brell.GoogleAnalyticsService", {"analytics"}},
        {"BonusAnimalManager", {"visitors"}},
        {"TreasureManager", {"chests"}},
        {"ScreenCoverage", {"screen"}},
    };
    std::set<std::string> all;
    for (const auto& c : cases)
        all.insert(c.fields.begin(), c.fields.end());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        marlo::test::TestContext t;
        marlo::GameScene::build(t.ctx());
        // Called for its effect, with the result dropped: the audio service must exist by the
        // first comparison, which expects bgm, se_muted and sounds.
        AudioControlService::Instance();
        t.frames(1);
        platform::DumpFields& dump = t.ctx().dumpFields();
        ASSERT_EQ(names(dump.build()), all);
        platform::SceneObject* owner = t.ctx().scene().find(c.object);
        // A row whose name matches no object stops the test here, before the pointer is
        // dereferenced.
        ASSERT_NE(owner, nullptr);
        t.ctx().scene().destroy(*owner);
        t.frames(1);
        std::set<std::string> left;
        // Both ranges must be sorted, which std::set guarantees. For DialogManager, 27 fields less
        // dialog and dialogs_waiting leave 25.
        std::set_difference(all.begin(), all.end(), c.fields.begin(), c.fields.end(),
                            std::inserter(left, left.end()));
        EXPECT_EQ(names(dump.build()), left);
    }
}

}  // namespace
