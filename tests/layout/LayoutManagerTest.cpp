/*
 * Checks the range of sorting orders the layout manager reports for the tank. The tests fill its
 * objectList directly with bare objects, so no game scene or saved items are needed. The maximum
 * comes from the decorations' renderers alone, and the minimum is expected to be 0 throughout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout/LayoutManager.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestContext.h"

namespace {

constexpr int DECORATION = 1, LIGHT = 2, BUBBLE = 3, BACKGROUND = 4;

struct Placed {
    int type;
    int order;
};

class LayoutManagerTest : public ::testing::Test {
protected:
    LayoutManagerTest() { layout = &t.ctx().scene().create("LayoutManager").add<LayoutManager>(); }

    void place(const std::vector<Placed>& items) {
        int id = 1;
        for (const Placed& p : items) {
            platform::SceneObject& obj = t.ctx().scene().create("Item");
            // The order is set on the renderer only; the item record gets none, so a maximum taken
            // from the records would not match.
            obj.add<platform::SpriteRenderer>([&](platform::SpriteRenderer& r) { r.sortingOrder = p.order; });
            UserItem item;
            item.id = id;
            item.master_id = 100 + id;
            item.type = p.type;
            layout->objectList.push_back({platform::Ref<platform::SceneObject>(&obj), item});
            ++id;
        }
    }

    marlo::test::TestContext t;
    LayoutManager* layout = nullptr;
};

TEST_F(LayoutManagerTest, EmptyTankSpansZeroToZero) {
    EXPECT_EQ(layout->getSortingOrderMin(), 0);
    EXPECT_EQ(layout->getSortingOrderMax(), 0);
}

TEST_F(LayoutManagerTest, MaxIsTheFrontMostDecoration) {
    struct Case {
        const char* what;
        std::vector<Placed> items;
        int max;
    };
    const std::vector<Case> cases{
        {"saved layout", {{DECORATION, 1}, {DECORATION, 3}, {DECORATION, 2}}, 3},
        {"one just bought from the shop", {{DECORATION, 1}, {DECORATION, 100}, {DECORATION, 2}}, 100},
        {"others in front are ignored", {{DECORATION, 2}, {LIGHT, 50}, {BUBBLE, 60}, {BACKGROUND, 70}}, 2},
        {"no decorations at all", {{LIGHT, 5}, {BACKGROUND, 9}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one manager. Without the clearing, the order of 100 from the second case
        // would still win in the third, where 2 is expected.
        layout->objectList.clear();
        place(c.items);
        EXPECT_EQ(layout->getSortingOrderMax(), c.max);
        EXPECT_EQ(layout->getSortingOrderMin(), 0);
    }
}

TEST_F(LayoutManagerTest, OrderIsReadFromTheRendererNow) {
    place({{DECORATION, 1}, {DECORATION, 2}});
    // The first item goes from 1 to 7 after it was listed and must now beat the other's 2, so a
    // value remembered from placing would fail.
    layout->objectList[0].gameObject->get<platform::SpriteRenderer>()->sortingOrder = 7;
    EXPECT_EQ(layout->getSortingOrderMax(), 7);
}

}  // namespace
