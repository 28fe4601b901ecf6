#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "OffscreenGame.h"
#include "OffscreenPicture.h"
#include "catalog/MasterService.h"
#include "catalog/UserItemModel.h"
#include "layout/Anago.h"
#include "platform/core/Context.h"
#include "platform/render/Sprite.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"

// A finished tank, drawn by the desktop backend: several decorations, some wobbling or
// swaying, a light, two bubble streams and both garden eels, owned and placed in the item store
// and built by the layout as the scene starts.
namespace {

using platform::SceneObject;

// Master ids of the items the tank holds besides its decorations.
struct Tank {
    const char* name;
    int background;
    int light;
    int bubbles[2];
};

class CatalogueTankTest : public ::testing::TestWithParam<Tank> {
protected:
    CatalogueTankTest() : backend(game.backend), ctx(game.ctx), warnings(game.warnings) {
        // The furnished tank alone: no visitor or chest crosses the picture.
        for (const char* surprise : {"BonusAnimalManager", "TreasureManager"})
            ctx->scene().destroy(*ctx->scene().find(surprise));
        // The eels move only once the first goods have been explained.
        SaveWrapper::setBool(KeyDefine::TUTO_FIRST_GET_GOODS, true);
    }

    // An owned, placed item, built by the layout when the scene starts.
    int place(int master_id) {
        MasterService* masters = MasterService::Instance();
        auto type = static_cast<MasterService::TYPE>(masters->getItemMaster(master_id)["type"].asInt());
        store().addItemData(master_id, type);
        int id = store().getLastInsertId();
        store().setItemDataStatus(id, UserItemModel::STATUS::ACTIVE);
        return id;
    }

    // A decoration standing on the sand at x (its bottom at floorY).
    void decoration(int master_id, float x, float floorY, int order) {
        int id = place(master_id);
        std::string picture = MasterService::Instance()->getItemMaster(master_id)["prefab_name"].asString();
        const platform::Sprite* sprite =
            platform::Sprite::load(*ctx, MasterService::DECORATION_PICTURES + picture);
        float half = sprite ? sprite->size().y / 2 : 0;
        store().setItemDataPosition(id, x, floorY + half);
        store().setItemDataSortingOrder(id, order);
    }

    UserItemModel& store() { return *ctx->scene().findOf<UserItemModel>(); }

    OffscreenGame game;
    std::unique_ptr<platform::SdlBackend>& backend;
    std::unique_ptr<platform::Context>& ctx;
    std::vector<std::string>& warnings;
};

TEST_P(CatalogueTankTest, AFurnishedTankLooksFinished) {
    const Tank& tank = GetParam();
    place(tank.background);
    place(tank.light);
    for (int bubbles : tank.bubbles)
        place(bubbles);
    decoration(132, 1.45f, -4.25f, 1);   // the castle
    decoration(102, -2.2f, -4.2f, 2);    // tall kelp, swaying
    decoration(113, -0.6f, -4.35f, 3);   // the rock arch
    decoration(101, 2.35f, -4.3f, 4);    // wakame, swaying
    decoration(104, -1.5f, -4.4f, 5);    // pink coral, still
    decoration(152, 0.35f, -4.55f, 6);   // the yellow eel
    decoration(151, -0.55f, -4.6f, 6);   // the spotted eel
    decoration(106, 1.9f, -4.65f, 7);    // the anemone, wobbling
    decoration(123, -2.35f, -4.75f, 8);  // a starfish, wobbling
    decoration(121, -0.05f, -4.95f, 10);
    decoration(108, -1.1f, -4.8f, 9);  // a moss ball, wobbling
    decoration(115, 2.1f, -4.9f, 9);

    // Long enough for the streams to reach the surface and the eels to stretch.
    for (int frame = 0; frame < 60 * 9; ++frame)
        ctx->runFrame(1.0f / 60);

    platform::DrawList list = ctx->buildDrawList();
    int meshes = 0;
    for (const platform::DrawItem& it : list.items)
        if (!it.vertices.empty()) ++meshes;
    EXPECT_EQ(meshes, 7);  // two kelps, two eels, the anemone, the starfish, the moss ball
    int risen = 0;
    for (const Anago* eel : ctx->scene().findAllOf<Anago>())
        if (eel->shownFrame() > 1) ++risen;
    EXPECT_GE(risen, 1);

    std::string path = std::string(MARLO_RENDER_OUT) + "/" + tank.name + ".png";
    std::string error;
    ASSERT_TRUE(backend->screenshot(list, path, error)) << error;
    OffscreenPicture picture(path);
    ASSERT_TRUE(picture.loaded());
    // The sand line is crowded with things, not bare.
    OffscreenPicture::Pixel sand{234, 217, 176, 255};
    EXPECT_GT(picture.countUnlike(sand, 0, 880, 540, 940), 540 * 60 / 2);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    std::cout << "picture: " << path << "\n";
}

INSTANTIATE_TEST_SUITE_P(Tanks, CatalogueTankTest,
                         ::testing::Values(Tank{"catalogue_tank", 401, 201, {301, 303}},
                                           Tank{"catalogue_tank_night", 403, 202, {302, 301}},
                                           Tank{"catalogue_tank_sunset", 402, 203, {303, 302}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
