/*
 * Checks how the wallet keeps its in-memory balance, the saved one and its notifications in step.
 * The fixture puts a PointModel and a WalletWatcher into one scene, and the watcher writes down
 * both balances while a notification is being handled, so a test can check the order of the
 * wallet's steps and not only where they end. A test sets up the save first if it needs to, then
 * calls boot(), and clears the watcher's list when the start-up announcement is not its subject.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/NotificationNames.h"
#include "platform/core/Context.h"
#include "points/PointModel.h"
#include "save/KeyDefine.h"
#include "save/SaveWrapper.h"
#include "services/AudioControlService.h"
#include "support/TestContext.h"

namespace {

// Writes down every wallet notification together with the balance it could see.
class WalletWatcher : public platform::Component {
public:
    struct Seen {
        std::string name;
        int paramPoint;
        int storedPoint;
    };
    // Must be set before the first notification arrives, because note() dereferences it; boot()
    // does this in the callback it hands to add().
    PointModel* wallet = nullptr;
    std::vector<Seen> seen;

    void awake() override {
        observe(Notifications::GAIN_POINT, &WalletWatcher::onGainPoint);
        observe(Notifications::CHANGE_POINT, &WalletWatcher::onChangePoint);
    }
    void onGainPoint(const platform::Notification& n) { note(n); }
    void onChangePoint(const platform::Notification& n) { note(n); }

private:
    void note(const platform::Notification& n) {
        // The notification carries no amount: a listener learns who sent it and has to read the
        // balance for itself.
        EXPECT_EQ(n.sender, wallet);
        EXPECT_FALSE(n.data.has_value());
        // Both balances are read here, inside the handler, because they can differ for a moment:
        // during increasePoint(5) on 10 the gain finds 10 in param and 15 in the save.
        seen.push_back({n.name, wallet->param.point, SaveWrapper::getInt(KeyDefine::POINT_KEY)});
    }
};

class PointModelTest : public ::testing::Test {
protected:
    // Anything the wallet should find in the save has to be written before this call. The watcher
    // joins before the first frame runs, so it also hears what the wallet announces as it starts.
    void boot() {
        auto& scene = t.ctx().scene();
        wallet = &scene.create("PointModel").add<PointModel>();
        watcher = &scene.create("Watcher").add<WalletWatcher>([&](WalletWatcher& w) { w.wallet = wallet; });
        t.frames(1);
        // Discards the sounds and log lines of the start-up, so later checks see only what the
        // test itself caused.
        AudioControlService::Instance().takePlayedSe();
        t.ctx().log().take();
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& s : watcher->seen)
            out.push_back(s.name);
        return out;
    }
    // Takes the log while searching it, so a line can satisfy one call at most and each expected
    // message needs its own check right after its cause.
    bool logged(const std::string& text) {
        for (const auto& line : t.ctx().log().take()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    marlo::test::TestContext t;
    PointModel* wallet = nullptr;
    WalletWatcher* watcher = nullptr;
};

TEST_F(PointModelTest, FreshWalletStoresTenAndAnnouncesItOnce) {
    // With a balance already saved, the 10 below would not prove that the wallet supplies it.
    EXPECT_FALSE(SaveWrapper::hasKey(KeyDefine::POINT_KEY));
    boot();
    EXPECT_EQ(wallet->param.point, 10);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), 10);
    EXPECT_EQ(names(), std::vector<std::string>{"onChangePoint"});
}

TEST_F(PointModelTest, SavedBalanceIsReadAtStart) {
    // Zero is a real balance: it must not be taken for a missing one and replaced by the starting
    // 10.
    SaveWrapper::setInt(KeyDefine::POINT_KEY, 0);
    boot();
    EXPECT_EQ(wallet->param.point, 0);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), 0);
}

TEST_F(PointModelTest, IncreaseSoundsStoresThenGainsBeforeTheCopyIsRefreshed) {
    boot();
    watcher->seen.clear();
    wallet->increasePoint(5);
    EXPECT_EQ(wallet->param.point, 15);
    EXPECT_EQ(AudioControlService::Instance().takePlayedSe(), std::vector<std::string>{"one23"});
    // Ends the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(watcher->seen.size(), 2u);
    // The gain sees the new stored balance but the old copy; the change sees both new.
    EXPECT_EQ(watcher->seen[0].name, "onGainPoint");
    EXPECT_EQ(watcher->seen[0].paramPoint, 10);
    EXPECT_EQ(watcher->seen[0].storedPoint, 15);
    EXPECT_EQ(watcher->seen[1].name, "onChangePoint");
    EXPECT_EQ(watcher->seen[1].paramPoint, 15);
}

TEST_F(PointModelTest, IncreaseByZeroStillSoundsAndNotifies) {
    boot();
    watcher->seen.clear();
    // Zero is on the accepted side of the sign check; only the balance stays as it was.
    wallet->increasePoint(0);
    EXPECT_EQ(wallet->param.point, 10);
    EXPECT_EQ(AudioControlService::Instance().takePlayedSe(), std::vector<std::string>{"one23"});
    EXPECT_EQ(names(), (std::vector<std::string>{"onGainPoint", "onChangePoint"}));
}

TEST_F(PointModelTest, DecreaseIsSilentAndMayGoBelowZero) {
    boot();
    watcher->seen.clear();
    wallet->decreasePoint(4);
    EXPECT_EQ(wallet->param.point, 6);
    wallet->decreasePoint(10);  // the very next call sees the balance left by the last
    // 6 - 10 = -4: decreasePoint does not ask whether the wallet can afford the amount, so a
    // caller that must not overdraw has to ask canBuy first.
    EXPECT_EQ(wallet->param.point, -4);
    EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), -4);
    EXPECT_TRUE(AudioControlService::Instance().takePlayedSe().empty());
    EXPECT_EQ(names(), (std::vector<std::string>{"onChangePoint", "onChangePoint"}));
    EXPECT_FALSE(wallet->canBuy(1));
    // In debt even a price of 0 is too much, as 0 is above -4, while a price equal to the balance
    // still passes.
    EXPECT_FALSE(wallet->canBuy(0));
    EXPECT_TRUE(wallet->canBuy(-4));
}

TEST_F(PointModelTest, NegativeAmountsAreRefusedWithALogLine) {
    boot();
    watcher->seen.clear();
    const std::vector<std::pair<const char*, std::function<void()>>> refused{
        {"increase", [&] { wallet->increasePoint(-5); }},
        {"decrease", [&] { wallet->decreasePoint(-5); }},
    };
    for (const auto& [what, call] : refused) {
        SCOPED_TRACE(what);
        call();
        // Has to be asked inside the loop: the search empties the log, so the second call cannot
        // pass on the line left by the first.
        EXPECT_TRUE(logged("value must be plus"));
        EXPECT_EQ(wallet->param.point, 10);
        EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), 10);
    }
    EXPECT_TRUE(watcher->seen.empty());
    EXPECT_TRUE(AudioControlService::Instance().takePlayedSe().empty());
}

TEST_F(PointModelTest, CanBuyComparesWithTheBalance) {
    boot();
    EXPECT_TRUE(wallet->canBuy(9));
    // The limit is inclusive: a price of 10 may use up the whole balance.
    EXPECT_TRUE(wallet->canBuy(10));
    EXPECT_FALSE(wallet->canBuy(11));
}

TEST_F(PointModelTest, BalanceSaturatesAtTheLimitsOfAnInt) {
    // The sums sit on both sides of each limit. INT_MAX - 5 plus 10 would be 5 too high and is
    // held at INT_MAX, while plus 5 lands on it exactly. -1 - INT_MAX is exactly INT_MIN, and 0 -
    // INT_MAX stays one above it.
    struct Case {
        int saved;
        bool increase;
        int amount;
        int expected;
    } cases[] = {
        {INT_MAX - 5, true, 10, INT_MAX},  {INT_MAX, true, INT_MAX, INT_MAX}, {INT_MAX - 5, true, 5, INT_MAX},
        {INT_MIN + 3, false, 10, INT_MIN}, {-1, false, INT_MAX, INT_MIN},     {0, false, INT_MAX, -INT_MAX},
    };
    boot();
    for (const auto& c : cases) {
        // The case bypasses the wallet's own methods, so the save and param are set together;
        // otherwise the two would disagree before the call under test.
        SaveWrapper::setInt(KeyDefine::POINT_KEY, c.saved);
        wallet->param.point = c.saved;
        c.increase ? wallet->increasePoint(c.amount) : wallet->decreasePoint(c.amount);
        EXPECT_EQ(wallet->param.point, c.expected) << c.saved << (c.increase ? " + " : " - ") << c.amount;
        EXPECT_EQ(SaveWrapper::getInt(KeyDefine::POINT_KEY), c.expected);
    }
}

}  // namespace
