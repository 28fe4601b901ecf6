#include <gtest/gtest.h>

#include <vector>

#include "core/Define.h"
#include "core/GameUtil.h"
#include "support/TestContext.h"

namespace {

// Asks for a delayed call from its own step, as the game's pieces do.
struct Caller : platform::Component {
    int* calls = nullptr;
    void start() override {
        GameUtil::wait(1.5f, [counter = calls] { ++*counter; });
    }
};

TEST(GameUtilTest, WaitOutlivesItsCaller) {
    marlo::test::TestContext t;
    int calls = 0;
    auto& caller = t.ctx().scene().create("caller").add<Caller>([&](Caller& c) { c.calls = &calls; });
    t.frames(1);
    // The caller goes; the call it asked for still comes.
    t.ctx().scene().destroy(caller.object());
    t.seconds(1.3);
    EXPECT_EQ(calls, 0);
    t.seconds(0.3);
    EXPECT_EQ(calls, 1);
    t.seconds(2);
    EXPECT_EQ(calls, 1);
}

TEST(GameUtilTest, RandStringIsLowerHexOfTheAskedLength) {
    marlo::test::TestContext t;
    std::string a = GameUtil::getRandString(12), b = GameUtil::getRandString(12);
    EXPECT_EQ(a.size(), 12u);
    EXPECT_NE(a, b);
    EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(GameUtil::getRandString(40).size(), 32u);
}

// Ids must not follow the gameplay seed: two installs seeded alike get different ids, and drawing
// one leaves the gameplay sequence exactly where it was.
TEST(GameUtilTest, RandStringComesFromOutsideTheGameplayStream) {
    std::vector<uint64_t> plain, withId;
    std::string firstId;
    {
        marlo::test::TestContext t;
        for (int i = 0; i < 3; ++i)
            plain.push_back(t.ctx().random().next());
    }
    {
        marlo::test::TestContext t;
        firstId = GameUtil::getRandString(32);
        for (int i = 0; i < 3; ++i)
            withId.push_back(t.ctx().random().next());
    }
    marlo::test::TestContext t;
    EXPECT_EQ(plain, withId);
    EXPECT_NE(GameUtil::getRandString(32), firstId);
}

TEST(GameUtilTest, LanguageIsJaOrEn) {
    for (auto [device, expected] : {std::pair{"ja", "ja"}, {"en", "en"}, {"fr", "en"}}) {
        marlo::test::TestContext t(device);
        EXPECT_EQ(GameUtil::getLang(), expected) << device;
    }
}

TEST(DefineTest, StoreAddressesComeFromTheConfiguration) {
    marlo::test::TestContext t;
    EXPECT_EQ(Define::SECRET_CODE().size(), 1u);
    EXPECT_NE(Define::AN_STORE_URL().find("/store/apps/details?id=" + Define::ANDROID_APP_ID()),
              std::string::npos);
    EXPECT_EQ(Define::REVIEW_URL(), Define::AN_STORE_URL());
    EXPECT_NE(Define::IOS_STORE_URL().find("/jp/app/id" + Define::IOS_APP_ID()), std::string::npos);
}

}  // namespace
