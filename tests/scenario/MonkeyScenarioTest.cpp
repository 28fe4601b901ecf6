#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/NotificationNames.h"
#include "core/PlayState.h"
#include "platform/core/Component.h"
#include "platform/core/DumpFields.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyLayer.h"
#include "platform/ui/UiTree.h"
#include "points/PointModel.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "scene/GameScene.h"
#include "support/TestContext.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"

namespace {

using marlo::test::TestContext;
using nlohmann::json;
using platform::Vector2;
using STATE = PlayState::STATE;
using LAYOUT = PlayState::LAYOUT_STATE;

constexpr int STEPS = 300;
constexpr double DAY = 86400;
constexpr int DAILY_VIDEO = 50;
const std::vector<std::vector<std::string>> KEYS = {
    {"f"},      {"c"},     {"l"},   {"v"},    {"o"},        {"p"}, {"a"},     {"back"},
    {"return"}, {"space"}, {"tab"}, {"down"}, {"pagedown"}, {"d"}, {"right"}, {"left shift", "right"}};

// Every change of the points as it happens: a gain is one that some reward pays (a meal or a
// visitor 1, a cleaning 2, the crab 3, the shop's video 2 to 5, the share 5, the review or a
// chest 10 to 29, the day's video 50), a fall is a purchase; the day's video pays a day apart.
// And the animal never dies while the layout mode is open.
class Watch : public platform::Component {
public:
    std::vector<std::string> faults;
    // When the day's video last paid; kept by the player across launches.
    std::optional<double>* lastVideo = nullptr;

    void awake() override {
        observe(Notifications::CHANGE_POINT, &Watch::onChangePoint);
        observe(Notifications::DIE, &Watch::onDie);
    }
    void onChangePoint(const platform::Notification&) {
        int now = context().scene().findOf<PointModel>()->param.point;
        if (last_ && now > *last_) gained(now - *last_);
        last_ = now;
    }
    void onDie(const platform::Notification&) {
        if (PlayState::layout_state() == LAYOUT::EDIT) faults.push_back("died in the layout mode");
    }

private:
    void gained(int points) {
        bool paid = (points >= 1 && points <= 5) || (points >= 10 && points <= 29) || points == DAILY_VIDEO;
        if (!paid) faults.push_back("a gain no reward pays: " + std::to_string(points));
        if (points != DAILY_VIDEO) return;
        double at = platform::DeviceClock::toUnixSeconds(context().clock().utcTicks());
        if (*lastVideo && at - **lastVideo < DAY) faults.push_back("the day's video paid twice in a day");
        *lastVideo = at;
    }

    std::optional<int> last_;
};

// A player who does anything at all, first launch onwards: random keys, taps, presses of what is
// on top, answers, waits and jumps of the clock, seeded so that a failure can be run again.
class Monkey {
public:
    explicit Monkey(uint32_t seed) : random_(seed) { build(); }

    void build() {
        marlo::GameScene::build(t.ctx());
        watch = &t.ctx().scene().create("Watch").add<Watch>([this](Watch& w) { w.lastVideo = &lastVideo_; });
        t.frames(1);
    }

    void step() {
        switch (pick(10)) {
            case 0:
            case 1:
                return key(KEYS[pick(KEYS.size())], true);
            case 2:
            case 3:
                return tapAnywhere();
            case 4:
            case 5:
                return pressSomethingOnTop();
            case 6:
                return answer();
            case 7:
                return wait(0.1 + static_cast<double>(pick(30)) / 10);
            case 8:
                return wait(static_cast<double>(1 + pick(20)) / 60);
            default:
                return jumpTheClock();
        }
    }

    // A quit (the quit dialog's OK, tapped or pressed) ends the run: the player starts the game
    // again, and it finds what it showed.
    void restartIfQuit() {
        if (!t.ctx().device().quitRequested()) return;
        note("quit, started again");
        json before = dump();
        relaunch();
        json after = dump();
        EXPECT_EQ(after["point"], before["point"]);
        EXPECT_EQ(after["items"], before["items"]);
    }

    void relaunch() {
        t.relaunch();
        build();
    }

    // What must hold after every step.
    void check() {
        for (const std::string& fault : watch->faults)
            ADD_FAILURE() << fault;
        watch->faults.clear();
        ASSERT_FALSE(PlayState::state() == STATE::NONE && PlayState::layout_state() == LAYOUT::EDIT)
            << "free play with the layout mode open";
        checkDialogOnTop();
        ASSERT_EQ(dump()["point"].get<int>(), SaveWrapper::getInt(KeyDefine::POINT_KEY)) << "the store lags";
    }

    // A way back to free play: answer what asks (its cancel where it has one), else go back a
    // level, and wait; it must get there.
    bool backToFreePlay() {
        for (int i = 0; i < 60 && !freePlay(); ++i) {
            auto& dialogs = *t.ctx().scene().findOf<DialogManager>();
            if (DialogUI* window = dialogs.window(); window && !window->closing()) {
                std::vector<std::string> labels = window->buttonLabels();
                int cancel = window->cancelIndex();
                dialogs.press(cancel >= 0 ? labels[static_cast<size_t>(cancel)] : labels.front());
            } else {
                key({"back"});
            }
            t.seconds(1);
        }
        return freePlay();
    }

    json dump() { return t.ctx().dumpFields().build(); }

    // The last steps, for the message of a failure: a seed and its trail tell what happened.
    std::string trail() const {
        std::string out;
        for (size_t i = trail_.size() > 12 ? trail_.size() - 12 : 0; i < trail_.size(); ++i)
            out += trail_[i] + "\n";
        return out;
    }

    TestContext t;
    Watch* watch = nullptr;

private:
    // Our own draws from the engine: the standard distributions differ between libraries.
    size_t pick(size_t n) { return random_() % n; }

    void key(const std::vector<std::string>& chord, bool noted = false) {
        if (noted) note("key " + chord.back());
        for (const std::string& k : chord)
            t.ctx().input().feedKeyDown(k);
        t.frames(1);
        for (const std::string& k : chord)
            t.ctx().input().feedKeyUp(k);
        t.frames(1);
    }

    void tapAnywhere() {
        Vector2 at{static_cast<float>(pick(540)), static_cast<float>(pick(960))};
        note("tap " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)));
        t.ctx().input().feedPointerDown(at);
        t.frames(1);
        t.ctx().input().feedPointerUp(at);
        t.frames(1);
    }

    // One of the buttons a tap could press now, as the driver's press does.
    void pressSomethingOnTop() {
        std::vector<platform::UiNode> nodes = platform::UiTree::collect(t.ctx());
        std::vector<platform::Button*> onTop;
        for (const platform::UiNode& node : nodes) {
            auto* button = platform::UiTree::usable<platform::Button>(*node.object);
            if (button && platform::EventSystem::reaches(nodes, *button)) onTop.push_back(button);
        }
        if (!onTop.empty()) {
            platform::Button* button = onTop[pick(onTop.size())];
            note("press " + button->object().name());
            button->press();
        }
        t.frames(1);
    }

    void answer() {
        auto& dialogs = *t.ctx().scene().findOf<DialogManager>();
        if (DialogUI* window = dialogs.window()) {
            std::vector<std::string> labels = window->buttonLabels();
            std::string label = labels[pick(labels.size())];
            note("answer " + label);
            dialogs.press(label);
        }
        t.frames(1);
    }

    // A dialog on screen is on top of everything: never under a card, a fade or a mode's panel.
    void checkDialogOnTop() {
        DialogUI* window = t.ctx().scene().findOf<DialogManager>()->window();
        if (!window || window->closing()) return;
        platform::KeyLayer* top = platform::EventSystem::topLayer(platform::UiTree::collect(t.ctx()));
        ASSERT_EQ(top, window->object().get<platform::KeyLayer>())
            << "a dialog (" << window->message().value_or("") << ") under "
            << (top ? top->object().name() : "nothing");
    }

    bool freePlay() {
        json d = dump();
        return PlayState::state() == STATE::NONE && PlayState::layout_state() == LAYOUT::NONE &&
               d["dialog"].is_null() && d["dialogs_waiting"] == 0 &&
               !platform::EventSystem::topLayer(platform::UiTree::collect(t.ctx()));
    }

    void wait(double seconds) {
        note("wait " + std::to_string(seconds));
        t.seconds(seconds);
    }

    // Now and then hours go by, as between two sessions; a long gap lets the animal die.
    void jumpTheClock() {
        if (pick(4) == 0) {
            double hours = static_cast<double>(1 + pick(30));
            note("clock +" + std::to_string(static_cast<int>(hours)) + " h");
            t.ctx().clock().advance(3600.0 * hours);
        }
        t.frames(1);
    }

    void note(std::string what) { trail_.push_back(std::move(what)); }

    std::mt19937 random_;
    std::vector<std::string> trail_;
    std::optional<double> lastVideo_;
};

class MonkeyScenarioTest : public ::testing::TestWithParam<uint32_t> {};

// Hundreds of random steps from the first launch: the invariants hold after each one, free play
// can always be reached again, and the next start finds what the game showed.
TEST_P(MonkeyScenarioTest, InvariantsHoldAndFreePlayIsAlwaysInReach) {
    Monkey monkey(GetParam());
    for (int i = 0; i < STEPS && !HasFailure(); ++i) {
        monkey.step();
        monkey.restartIfQuit();
        monkey.check();
        if (HasFailure())
            ADD_FAILURE() << "seed " << GetParam() << ", step " << i << ", after:\n" << monkey.trail();
    }
    if (HasFailure()) return;
    ASSERT_TRUE(monkey.backToFreePlay()) << monkey.trail() << monkey.dump().dump();
    json before = monkey.dump();
    monkey.relaunch();
    json after = monkey.dump();
    EXPECT_EQ(after["point"], before["point"]);
    EXPECT_EQ(after["items"], before["items"]);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyScenarioTest, ::testing::Range<uint32_t>(1, 13));

}  // namespace
