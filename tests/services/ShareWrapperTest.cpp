/*
 * Checks that sharing answers its caller with true straight away, whether with a picture, with
 * text alone or with no share sheet set. Each test reads the answer right after the call, with no
 * frame stepped in between. The clipboard text and the returned outcome show what became of the
 * share.
 */
#include "services/ShareWrapper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/backend/Backend.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/DesktopShareSheet.h"
#include "support/TestContext.h"

namespace {

using Brell::ShareWrapper;

class ShareWrapperTest : public ::testing::Test {
protected:
    // An optional keeps "not called" apart from "called with false".
    platform::Callback<bool> record() {
        return {owner, [this](bool shared) { heard = shared; }};
    }

    marlo::test::TestContext t;
    // Made from t's scene while the fixture is being built, so it has to stay declared after t.
    platform::SceneObject& owner = t.ctx().scene().create("Owner");
    std::optional<bool> heard;
};

// The sheet cannot tell what the player did: the answer is yes, at once.
TEST_F(ShareWrapperTest, TheCallbackHearsTrueAtOnce) {
    auto sheet =
        std::make_unique<platform::sdk::DesktopShareSheet>(t.backend().clipboard(), t.ctx().clock(), "Marlo");
    sheet->folder = t.dataDir() / "Pictures";
    t.ctx().setShareSheet(std::move(sheet));
    std::ofstream(t.dataDir() / "shot.png") << "png";
    auto outcome = ShareWrapper::share("Look!", "https://marlo.example/tank",
                                       (t.dataDir() / "shot.png").string(), record());
    EXPECT_EQ(heard, true);
    EXPECT_TRUE(std::filesystem::exists(outcome.keptPicture));
    EXPECT_EQ(t.backend().clipboard().text(), "Look! https://marlo.example/tank");

    // Without this the true left by the first share would satisfy the next check by itself.
    heard.reset();
    outcome = ShareWrapper::share("Text only", "https://marlo.example/tank", record());
    EXPECT_EQ(heard, true);
    EXPECT_TRUE(outcome.keptPicture.empty());
    EXPECT_EQ(t.backend().clipboard().text(), "Text only https://marlo.example/tank");
}

TEST_F(ShareWrapperTest, WithoutASheetTheCallerIsStillAnswered) {
    // The last check compares the whole log, so lines from the setup have to go first.
    t.ctx().log().take();
    auto outcome = ShareWrapper::share("Look!", "https://marlo.example/tank", record());
    EXPECT_EQ(heard, true);
    EXPECT_FALSE(outcome.pictureLost);
    EXPECT_EQ(t.ctx().log().take(), std::vector<std::string>{"[WARN] no share sheet on this device"});
}

}  // namespace
