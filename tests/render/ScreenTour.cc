#include "ScreenTour.h"

#include "growth/GrowModel.h"
#include "layout/LayoutManager.h"
#include "platform/ui/ScrollView.h"
#include "screens/ConfigMenu.h"
#include "screens/NameInputPanel.h"
#include "shop/ShopManager.h"
#include "support/DialogTexts.h"

namespace {

using Tour = ScreenTour;

std::string text(const char* key) {
    return StringManager::Instance().get(key);
}

// Where a player's pictures may end up: a folder several levels down, a file named by the moment.
std::string deepPicture() {
    return "~/Pictures/Family/Holidays/2026/Summer by the sea/Our tank/marlo_20260815_183012.png";
}

void mainScreen(Tour& t) {
    auto& tickers = *t.game.ctx->scene().findOf<Pelk::TickerManager>();
    tickers.add(StringManager::Instance().get("MESSAGE_PICTURE_SAVED", deepPicture()));
    tickers.add(StringManager::Instance().get("TICKER_LASTSIZE_MESSAGE", {"659.9999", text("SIZE_UNIT")}));
    t.game.frames(30);
}

// A young animal whose size shows all seven digits of its float ("412.3456mm").
void growing(Tour& t) {
    DateTime now = DateUtil::getNow();
    constexpr double TICKS_PER_DAY = 864'000'000'000;
    SaveWrapper::setDate(KeyDefine::LIFETIME_KEY,
                         {now.ticks - static_cast<int64_t>(321.123 * TICKS_PER_DAY), now.kind});
    // As on coming back from the background: the growth is worked out again from the saved moment.
    t.game.ctx->scene().findOf<GrowModel>()->onApplicationPause(false);
}

void layoutMode(Tour& t) {
    t.press("LayoutButton");
}

void sortPanel(Tour& t) {
    layoutMode(t);
    LayoutManager& layout = *t.game.ctx->scene().findOf<LayoutManager>();
    for (const LayoutManager::ObjectData& o : layout.objectList)
        if (o.gameObject && o.gameObject->name().find("Decoration") != std::string::npos) {
            t.tapWorld(o.gameObject->transform().position());
            return;
        }
}

void shopMenu(Tour& t) {
    layoutMode(t);
    t.press("ShopButton");
}

// A category's items, scrolled to the top or to the end: between them every row shows.
Tour::Stop shopCategory(std::string deco_type, bool end) {
    return [deco_type, end](Tour& t) {
        shopMenu(t);
        t.press("MenuRow_" + deco_type);
        platform::ScrollView* list = nullptr;
        for (platform::SceneObject* obj : t.game.ctx->scene().objects())
            if (obj->tag() == ShopManager::ITEM_ROW_TAG && !obj->destroyed() && !list)
                list = platform::ScrollView::around(obj);
        ASSERT_NE(list, nullptr);
        if (end) list->setOffset(list->maxOffset());
    };
}

void naming(Tour& t, const std::string& typed) {
    t.openMenu();
    t.answer(text("UI_CONFIG_CANGENAME"));
    platform::SceneObject* field = t.game.ctx->scene().find(NameInputPanel::INPUT_FIELD);
    ASSERT_NE(field, nullptr);
    field->get<platform::InputField>()->setText(typed);
}

Tour::Stop dialogText(const char* key) {
    return [key](Tour& t) {
        // The saved name of 40 letters, as the game passes it.
        std::string name = t.game.ctx->scene().findOf<GrowModel>()->param.name;
        std::string message = StringManager::Instance().get(key, {name, std::to_string(Tour::POINTS)});
        t.ask(text("UI_BUTTON_CONFIG"), message);
    };
}

std::vector<Tour::Named> makeStops() {
    std::vector<Tour::Named> out = {
        {"main", mainScreen},
        {"growing", growing},
        {"view_mode", [](Tour& t) { t.press("ViewButton"); }},
        {"layout_mode", layoutMode},
        {"sort_panel", sortPanel},
        {"shop_menu", shopMenu},
        {"menu", [](Tour& t) { t.openMenu(); }},
        {"naming",
         [](Tour& t) { naming(t, t.japanese() ? Tour::repeated("も", 8) : Tour::repeated("W", 10)); }},
        {"naming_refused", [](Tour& t) { naming(t, "Momo\xF0\x9F\x90\x9F"); }},
        {"start_over",
         [](Tour& t) {
             t.openMenu();
             t.answer(text("UI_CONFIG_RESET"));
         }},
        {"privacy",
         [](Tour& t) {
             t.openMenu();
             t.answer(ConfigMenu::PRIVACY);
         }},
        {"quit",
         [](Tour& t) {
             t.game.ctx->input().feedKeyDown("back");
             t.game.frames(1);
             t.game.ctx->input().feedKeyUp("back");
         }},
        {"house_video",
         [](Tour& t) {
             // The house network has a video ready a second after the start.
             t.game.frames(90);
             t.press("ADButton");
             t.answer(DialogManager::OK);
         }},
    };
    for (const char* deco_type :
         {"plant", "rock", "shell", "house", "toy", "eel", "light", "bubble", "background", "bgm"})
        for (bool end : {false, true})
            out.push_back(
                {std::string("shop_") + deco_type + (end ? "_end" : ""), shopCategory(deco_type, end)});
    // The copy of an unreadable save, named in full: a long user name and the data folder.
    out.push_back({"unreadable_save", [](Tour& t) {
                       std::string copy =
                           "/home/christopher.montgomery-smith/.local/share/marlo/"
                           "prefs.db.unreadable-20270103-074512";
                       t.game.ctx->scene().findOf<DialogManager>()->tell(
                           text("SAVE_UNREADABLE_TITLE"),
                           StringManager::Instance().get("SAVE_UNREADABLE_MESSAGE", copy));
                       t.game.frames(40);
                   }});
    for (const char* key : marlo::test::DIALOG_TEXTS)
        out.push_back({key, dialogText(key)});
    return out;
}

}  // namespace

const std::vector<ScreenTour::Named>& ScreenTour::stops() {
    static const std::vector<Named> all = makeStops();
    return all;
}
