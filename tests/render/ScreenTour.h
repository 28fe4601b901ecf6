#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <string>
#include <tuple>
#include <vector>

#include "OffscreenGame.h"
#include "ScreenTexts.h"
#include "catalog/MasterService.h"
#include "catalog/UserItemModel.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "save/DateUtil.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "support/SeenTutorials.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"
#include "ui/StringManager.h"
#include "ui/TickerManager.h"

// Every screen a player meets, in each language, with the longest values the game can come to:
// a saved name of 40 letters (an import or an older save keeps it), 99,999 days, 999,999,999
// points, a picture kept deep in the pictures folder, and the longest names and notes of the
// catalogue (the shop walks every category).
class ScreenTour : public ::testing::TestWithParam<std::tuple<std::string, std::string>> {
public:
    using Stop = std::function<void(ScreenTour&)>;
    struct Named {
        std::string name;
        Stop reach;
    };
    static const std::vector<Named>& stops();
    static std::vector<std::string> stopNames() {
        std::vector<std::string> out;
        for (const Named& s : stops())
            out.push_back(s.name);
        return out;
    }
    static std::string paramName(const ::testing::TestParamInfo<ParamType>& info) {
        return std::get<0>(info.param) + "_" + std::get<1>(info.param);
    }

    static constexpr int DAYS = 99999;
    static constexpr int POINTS = 999999999;

    ScreenTour() : game(std::get<0>(GetParam()), [this] { save(); }) {
        furnish();
        game.frames(2);
    }

    bool japanese() const { return std::get<0>(GetParam()) == "ja"; }

    // Reaches this test's stop, draws it (the picture is kept beside the test binary) and hands
    // each text a player reads there to `check` with the pixels it paints; how many painted any.
    int eachText(
        const std::function<void(const platform::DrawItem&, const std::vector<ScreenTexts::Ink>&)>& check) {
        if (!reach()) {
            ADD_FAILURE() << "no stop " << std::get<1>(GetParam());
            return 0;
        }
        std::string path = std::string(MARLO_RENDER_OUT) + "/tour_" + paramName({GetParam(), 0}) + ".png";
        std::string error;
        EXPECT_TRUE(game.backend->screenshot(game.ctx->buildDrawList(), path, error)) << error;
        ScreenTexts screen(*game.backend, game.ctx->buildDrawList());
        EXPECT_TRUE(screen.drawn());
        int shown = 0;
        for (size_t i : screen.readable()) {
            std::vector<ScreenTexts::Ink> ink = screen.inkOf(i);
            if (ink.empty()) continue;
            ++shown;
            check(screen.list().items[i], ink);
        }
        return shown;
    }

    void press(const std::string& name) {
        platform::SceneObject* obj = game.ctx->scene().find(name);
        ASSERT_NE(obj, nullptr) << name;
        ASSERT_TRUE(obj->get<platform::Button>()->press()) << name;
        game.frames(40);
    }

    DialogManager& dialogs() { return *game.ctx->scene().findOf<DialogManager>(); }

    // Presses the open dialog's button of this label.
    void answer(const std::string& label) {
        ASSERT_TRUE(dialogs().press(label)) << label;
        game.frames(40);
    }

    // Opens the configuration menu, past the one-time notice that may come first.
    void openMenu() {
        press("ConfigButton");
        DialogUI* window = dialogs().window();
        if (window && window->buttonLabels().size() == 1) answer(window->buttonLabels()[0]);
    }

    // A question with the usual two answers.
    void ask(const std::string& title, const std::string& message) {
        dialogs().ask(title, message, {});
        game.frames(40);
    }

    void tapWorld(platform::Vector3 at) {
        platform::Vector2 point = platform::Camera::main(*game.ctx)->worldToScreenPoint(at);
        game.ctx->input().feedPointerDown(point);
        game.frames(1);
        game.ctx->input().feedPointerUp(point);
        game.frames(1);
    }

    static std::string repeated(const std::string& letter, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += letter;
        return out;
    }

    OffscreenGame game;

private:
    bool reach() {
        for (const Named& s : stops())
            if (s.name == std::get<1>(GetParam())) {
                s.reach(*this);
                game.frames(60);
                return true;
            }
        return false;
    }

    void save() {
        SaveWrapper::setBool(KeyDefine::IS_FIRST_BOOT, false);
        for (const std::string& key : marlo::test::seenTutorials())
            SaveWrapper::setBool(key, true);
        SaveWrapper::setString(KeyDefine::NAME_KEY, repeated(japanese() ? "も" : "W", 40));
        DateTime now = DateUtil::getNow();
        constexpr int64_t TICKS_PER_DAY = 864'000'000'000;
        // Half a day more: the game counts the seconds in a float.
        int64_t lived = (DAYS - 1) * TICKS_PER_DAY + TICKS_PER_DAY / 2;
        SaveWrapper::setDate(KeyDefine::LIFETIME_KEY, {now.ticks - lived, now.kind});
        SaveWrapper::setInt(KeyDefine::POINT_KEY, POINTS);
    }

    // A decoration of each kind placed, one more owned and put away, so that the shop rows show
    // both buttons.
    void furnish() {
        auto& store = *game.ctx->scene().findOf<UserItemModel>();
        for (int master_id : {132, 401, 201, 301, 104}) {
            auto type = static_cast<MasterService::TYPE>(
                MasterService::Instance()->getItemMaster(master_id)["type"].asInt());
            store.addItemData(master_id, type);
            if (master_id != 104)
                store.setItemDataStatus(store.getLastInsertId(), UserItemModel::STATUS::ACTIVE);
        }
    }
};
