#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiTree.h"
#include "screens/GrowUIManager.h"
#include "screens/MainScreenRun.h"
#include "services/ad/HouseAdCard.h"
#include "ui/DialogManager.h"
#include "ui/DialogUI.h"

namespace {

using marlo::test::MainScreenRun;

bool cardShown(MainScreenRun& run) {
    platform::SceneObject* close = run.ctx().scene().find(BrellAD::HouseAdCard::CLOSE_BUTTON);
    return close && close->activeInHierarchy();
}

// A message that falls due while the house video plays (a tutorial's, a notice) waits for the
// card to go, then opens on top where a tap or a key reaches its button; never under the card.
TEST(DialogUnderCardTest, AMessageDueDuringTheVideoWaitsForTheCard) {
    for (bool closedEarly : {false, true}) {
        SCOPED_TRACE(closedEarly ? "closed early" : "watched to the end");
        MainScreenRun run;
        auto& dialogs = run.find<DialogManager>();
        run.t.seconds(1.1);
        run.press(GrowUIManager::AD_BUTTON);
        run.answer(DialogManager::OK);
        ASSERT_TRUE(cardShown(run));

        dialogs.tell(std::nullopt, "due now");
        int frames = 0;
        for (; cardShown(run) && frames < 60 * 10; ++frames) {
            if (closedEarly && frames == 30) run.press(BrellAD::HouseAdCard::CLOSE_BUTTON);
            run.t.frames(1);
            ASSERT_TRUE(!dialogs.window() || !cardShown(run))
                << "a window under the card at frame " << frames;
        }
        ASSERT_FALSE(cardShown(run));
        EXPECT_EQ(closedEarly, frames < 60) << frames;

        // Then each window in turn (the video's own answer, added last, first), each on top.
        std::vector<std::string> shown;
        for (run.t.frames(2); dialogs.window() && shown.size() < 3; run.t.seconds(0.3)) {
            DialogUI& window = *dialogs.window();
            shown.push_back(window.message().value_or(""));
            ASSERT_FALSE(window.buttons().empty());
            EXPECT_TRUE(run.ctx().events().reaches(*window.buttons()[0])) << shown.back();
            dialogs.press(DialogManager::OK);
        }
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), "due now");
    }
}

}  // namespace
