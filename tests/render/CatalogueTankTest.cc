#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "OffscreenPicture.h"
#include "items/Anago.h"
#include "items/MasterService.h"
#include "platform/core/Context.h"
#include "platform/render/JellyWobble.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindSway.h"
#include "platform/sdl/SdlBackend.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"

// A finished tank, drawn by the desktop backend: several decorations, some wobbling or
// swaying, a light, two bubble streams and both garden eels, placed here the way the layout
// places its items.
namespace {

namespace fs = std::filesystem;
using platform::SceneObject;

struct Tank {
    const char* name;
    const char* background;  // none: the tank's own
    const char* light;
    const char* bubbles[2];
};

class CatalogueTankTest : public ::testing::TestWithParam<Tank> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        data_ = fs::temp_directory_path() / ("marlo_tank_" + std::to_string(getpid()));
        platform::SdlBackendOptions backendOptions;
        backendOptions.offscreen = true;
        backendOptions.warn = [this](const std::string& message) { warnings.push_back(message); };
        backend = std::make_unique<platform::SdlBackend>(backendOptions);
        platform::ContextOptions o;
        o.backend = backend.get();
        o.assetRoots = {MARLO_ASSET_DIR, MARLO_GEN_ASSET_DIR};
        o.dataFolder = data_;
        o.echoLog = false;
        ctx = std::make_unique<platform::Context>(o);
        marlo::GameScene::build(*ctx);
        // The eels move only once the first goods have been explained.
        SaveWrapper::setBool(KeyDefine::TUTO_FIRST_GET_GOODS, true);
    }

    void TearDown() override {
        ctx.reset();
        backend.reset();
        std::error_code ec;
        fs::remove_all(data_, ec);
    }

    // A decoration standing on the sand at x (its bottom at floorY), with the idle animation
    // of its preset.
    SceneObject& decoration(const std::string& name, float x, float floorY, int order, int preset = 0) {
        SceneObject& obj = ctx->scene().create(name);
        auto& renderer = obj.add<platform::SpriteRenderer>();
        renderer.sprite = platform::Sprite::load(*ctx, MasterService::DECORATION_PICTURES + name);
        renderer.sortingOrder = order;
        float half = renderer.sprite ? renderer.sprite->size().y / 2 : 0;
        obj.transform().setPosition({x, floorY + half, 0});
        animate(obj, preset);
        return obj;
    }

    static void animate(SceneObject& obj, int preset) {
        auto jelly = [&](float amount, float speed) {
            obj.add<platform::JellyWobble>([=](platform::JellyWobble& j) {
                j.amount = amount;
                j.speed = speed;
            });
        };
        auto sway = [&](float amount, float speed) {
            obj.add<platform::WindSway>([=](platform::WindSway& w) {
                w.amount = amount;
                w.speed = speed;
            });
        };
        if (preset == 1) jelly(2, 0.15f);
        if (preset == 2) sway(2.4f, 0.7f);
        if (preset == 3) sway(4, 0.1f);
        if (preset == 10 || preset == 11) jelly(1.5f, 0.1f);
        if (preset == 12 || preset == 13) {
            sway(4, 0.5f);
            obj.add<Anago>(
                [&](Anago& a) { a.AnimalType = preset == 12 ? Anago::TYPE::GOMA : Anago::TYPE::YELLOW; });
        }
    }

    void item(const std::string& name) {
        ASSERT_NE(ctx->instantiate(MasterService::ITEM_TEMPLATES + name), nullptr);
    }

    std::unique_ptr<platform::SdlBackend> backend;
    std::unique_ptr<platform::Context> ctx;
    std::vector<std::string> warnings;

private:
    fs::path data_;
};

TEST_P(CatalogueTankTest, AFurnishedTankLooksFinished) {
    const Tank& tank = GetParam();
    if (tank.background) {
        ctx->scene().destroy(*ctx->scene().findWithTag("Background"));
        item(tank.background);
    }
    item(tank.light);
    for (const char* bubbles : tank.bubbles)
        item(bubbles);
    decoration("sea_castle", 1.45f, -4.25f, 1);
    decoration("kelp_tall", -2.2f, -4.2f, 2, 3);
    decoration("rock_arch", -0.6f, -4.35f, 3);
    decoration("seaweed_wakame", 2.35f, -4.3f, 4, 3);
    decoration("coral_pink", -1.5f, -4.4f, 5, 2);
    decoration("anago_yellow", 0.35f, -4.55f, 6, 13);
    decoration("anago_goma", -0.55f, -4.6f, 6, 12);
    decoration("anemone", 1.9f, -4.65f, 7, 1);
    decoration("starfish", -2.35f, -4.75f, 8, 11);
    decoration("shell_scallop", -0.05f, -4.95f, 10);
    decoration("moss_ball", -1.1f, -4.8f, 9, 10);
    decoration("pebbles_color", 2.1f, -4.9f, 9);

    // Long enough for the streams to reach the surface and the eels to stretch.
    for (int frame = 0; frame < 60 * 9; ++frame)
        ctx->runFrame(1.0f / 60);

    platform::DrawList list = ctx->buildDrawList();
    int meshes = 0;
    for (const platform::DrawItem& it : list.items)
        if (!it.vertices.empty()) ++meshes;
    EXPECT_EQ(meshes, 8);  // two kelps, a coral, two eels, the anemone, the starfish, the moss ball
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

INSTANTIATE_TEST_SUITE_P(
    Tanks, CatalogueTankTest,
    ::testing::Values(
        Tank{"catalogue_tank", nullptr, "light_sun", {"bubble_stone", "bubble_big"}},
        Tank{"catalogue_tank_night", "bg_night", "light_moon", {"bubble_pearl", "bubble_stone"}},
        Tank{"catalogue_tank_sunset", "bg_sunset", "light_coral", {"bubble_big", "bubble_pearl"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
