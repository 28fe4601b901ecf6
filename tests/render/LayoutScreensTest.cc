/*
 * Walks one running game through its layout and shop screens, saving a picture at each stop. The
 * fixture stores points and seen tutorials, furnishes the tank and runs two frames; the single
 * test then presses buttons by name, each step starting from the screen the last one left, so
 * their order matters. Apart from one pixel count, the pictures are only checked for loading.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "OffscreenGame.h"
#include "OffscreenPicture.h"
#include "catalog/MasterService.h"
#include "catalog/UserItemModel.h"
#include "layout/LayoutManager.h"
#include "platform/core/Context.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "support/SeenTutorials.h"

// The layout mode and the shop as a player sees them, drawn by the desktop backend in each
// language: the menu bar over a furnished tank, a selected decoration with its sort panel, the
// shop's menu panel and a category's item panel.
namespace {

using platform::SceneObject;

class LayoutScreensTest : public ::testing::TestWithParam<const char*> {
protected:
    LayoutScreensTest() : game(GetParam()), backend(game.backend), ctx(game.ctx) {
        // The scene is already built here but has not run a frame; the first ones come after
        // furnish().
        SaveWrapper::setInt(KeyDefine::POINT_KEY, 480);
        for (const std::string& key : marlo::test::seenTutorials())
            SaveWrapper::setBool(key, true);
        furnish();
        frames(2);
    }

    void furnish() {
        auto& store = *ctx->scene().findOf<UserItemModel>();
        struct Placed {
            int master_id;
            float x, y;
            int order;
        } placed[] = {{401, 0, 0, 0},         {201, 0, 0, 0},         {301, 0, 0, 0},
                      {132, 1.5f, -3.1f, 1},  {102, -2.2f, -2.5f, 2}, {106, 1.9f, -3.9f, 3},
                      {123, -1.2f, -4.3f, 4}, {103, 0.2f, -3.9f, 5}};
        for (const Placed& p : placed) {
            auto type = static_cast<MasterService::TYPE>(
                MasterService::Instance()->getItemMaster(p.master_id)["type"].asInt());
            store.addItemData(p.master_id, type);
            // The id is that of the item just added, so it must be read before the next
            // addItemData().
            int id = store.getLastInsertId();
            store.setItemDataStatus(id, UserItemModel::STATUS::ACTIVE);
            store.setItemDataPosition(id, p.x, p.y);
            store.setItemDataSortingOrder(id, p.order);
        }
        // Owned but not placed: the shop shows them as such.
        store.addItemData(104, MasterService::TYPE::DECORATION);
    }

    void frames(int n) { game.frames(n); }

    // The object must carry a Button. A failed ASSERT leaves only this helper, and the calling
    // test goes on. The 30 frames are half a second of game time.
    void press(const std::string& name) {
        SceneObject* obj = ctx->scene().find(name);
        ASSERT_NE(obj, nullptr) << name;
        ASSERT_TRUE(obj->get<platform::Button>()->press()) << name;
        frames(30);
    }

    void tapWorld(platform::Vector3 at) {
        platform::Vector2 screen = platform::Camera::main(*ctx)->worldToScreenPoint(at);
        // Down and up are fed in separate frames, so that a frame runs with the pointer held.
        ctx->input().feedPointerDown(screen);
        frames(1);
        ctx->input().feedPointerUp(screen);
        frames(1);
    }

    // The language in the file name keeps the two runs apart, as in shop_menu_ja.png. The path
    // comes back even when the screenshot fails.
    std::string shot(const std::string& name) {
        std::string path = std::string(MARLO_RENDER_OUT) + "/" + name + "_" + GetParam() + ".png";
        std::string error;
        EXPECT_TRUE(backend->screenshot(ctx->buildDrawList(), path, error)) << error;
        std::cout << "picture: " << path << "\n";
        return path;
    }

    OffscreenGame game;
    // Both references point into `game`, which owns the objects and so has to be declared first.
    std::unique_ptr<platform::SdlBackend>& backend;
    std::unique_ptr<platform::Context>& ctx;
};

TEST_P(LayoutScreensTest, TheLayoutModeAndTheShopLookFinished) {
    press("LayoutButton");
    frames(10);
    shot("layout_mode");

    LayoutManager& layout = *ctx->scene().findOf<LayoutManager>();
    // Index 3 counts on the list following the order in furnish(), whose fourth row is item 132 at
    // x 1.5.
    SceneObject* castle = layout.objectList[3].gameObject.get();
    tapWorld(castle->transform().position());
    ASSERT_EQ(layout.getFocusLayoutObject(), castle);
    frames(20);
    OffscreenPicture selected(shot("sort_panel"));
    // The count below must pass 16,500 pixels, half of 110 by 300.
    ASSERT_TRUE(selected.loaded());
    // The castle stands right of the middle, so the panel is on the left.
    EXPECT_GT(selected.countUnlike({14, 76, 122, 255}, 40, 300, 150, 600), 110 * 300 / 2);

    press("OkButton");
    press("ShopButton");
    OffscreenPicture menu(shot("shop_menu"));
    ASSERT_TRUE(menu.loaded());
    press("MenuRow_plant");
    OffscreenPicture items(shot("shop_items"));
    ASSERT_TRUE(items.loaded());
}

INSTANTIATE_TEST_SUITE_P(Languages, LayoutScreensTest, ::testing::Values("ja", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
