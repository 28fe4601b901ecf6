/*
 * Checks that Badge shows a number in its bubble and hides the bubble at zero, and that UIHider
 * leaves its element visible here. The badge sits on the button and works on a child object named
 * "Badge" that holds the text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/TestContext.h"
#include "ui/Badge.h"
#include "ui/UIHider.h"

namespace {

using platform::SceneObject;

TEST(BadgeTest, ZeroHidesTheBubbleAnyOtherNumberShowsIt) {
    marlo::test::TestContext t;
    SceneObject& button = t.ctx().scene().create("PictureButton");
    SceneObject& bubble = t.ctx().scene().create("Badge", &button);
    t.ctx().scene().create("Text", &bubble).add<platform::Text>();
    auto& badge = button.add<Badge>();
    badge.setBadge(5);
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_EQ(bubble.findChild("Text")->get<platform::Text>()->text, "5");
    badge.setBadge(0);
    EXPECT_FALSE(bubble.activeSelf());
    badge.setBadge(12);
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_EQ(bubble.findChild("Text")->get<platform::Text>()->text, "12");
}

TEST(BadgeTest, AButtonWithoutABubbleIsLoggedWhenAskedToHideIt) {
    marlo::test::TestContext t;
    auto& badge = t.ctx().scene().create("ADButton").add<Badge>();
    // take() empties the log, so messages from the setup can't reach the comparisons below.
    t.ctx().log().take();
    badge.setBadge(3);
    // Without a bubble, a number other than zero passes silently; the warning belongs to hiding.
    EXPECT_EQ(t.ctx().log().take(), std::vector<std::string>{});
    badge.setBadge(0);
    EXPECT_EQ(t.ctx().log().take(), std::vector<std::string>{"[WARN] Badge is nothing: ADButton"});
}

TEST(UIHiderTest, KeepsItsElementOnThisPlatform) {
    marlo::test::TestContext t;
    SceneObject& obj = t.ctx().scene().create("ReviewButton");
    // Both flags are on, so the element stays because of the platform and not because hiding was
    // left off.
    obj.add<Pelk::UIHider>([](Pelk::UIHider& h) { h.hideIOS = h.hideAndroid = true; });
    EXPECT_TRUE(obj.activeSelf());
}

}  // namespace
