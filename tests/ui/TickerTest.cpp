/*
 * Runs a ticker scene frame by frame and checks how message strips enter, rest, leave and hand
 * their rows on. Messages go in through tickers->add, wait in the manager's queue and become
 * Ticker objects on later frames, so a test has to run frames before it looks for a strip. The row
 * bookkeeping is followed through showing_count, the rows in use, and delete_count, the strips
 * that began leaving and whose rows the next slide pass frees.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/DialogSceneFixture.h"
#include "ui/Ticker.h"

using namespace platform;
using Pelk::Ticker;
using Pelk::TickerManager;

namespace {

constexpr float DT = 1.0f / 60;
// Rows of strips, the limit of strips in use.
constexpr int ROWS = 5;
// About 0.042 s. Both ends of a measured interval are read on frame boundaries, so an exact
// comparison would fail by a frame or two.
constexpr double FRAME_SLACK = 2.5 * DT;

class TickerTest : public marlo::test::DialogSceneFixture {
protected:
    double now() { return t.ctx().time().time(); }

    // Includes strips that are still sliding out. The pointers are raw, so keep a Ref to a strip
    // that may be destroyed while frames run.
    std::vector<Ticker*> strips() { return scene().findAllOf<Ticker>(); }

    Vector2 at(const Ticker& strip) { return strip.rectTransform->anchoredPosition; }

    // Runs frames until the condition holds (at most `limit` seconds); false if it never did.
    template <class Pred>
    bool runUntil(Pred pred, double limit = 10) {
        // The condition is tested before each frame, so one that already holds costs no time and
        // the clock stays at the moment it became true.
        for (double end = now() + limit; now() < end;) {
            if (pred()) return true;
            t.frames(1);
        }
        return pred();
    }

    void addMessages(int n) {
        for (int i = 0; i < n; ++i)
            tickers->add("m" + std::to_string(i));
    }

    bool allShowing(size_t n) {
        std::vector<Ticker*> list = strips();
        // The size must match exactly: a strip still leaving makes this false, and all_of alone
        // would accept an empty list.
        return list.size() == n && std::all_of(list.begin(), list.end(),
                                               [](Ticker* s) { return s->state == Ticker::STATE::SHOWING; });
    }

    bool logged(const std::string& line) {
        const auto& lines = t.ctx().log().pending();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(TickerTest, RowPositionsAreClampedToTheFiveRows) {
    struct Case {
        int row;
        float y;
    };
    // Row 0 sits at 355 and each row below is 100 lower, so row 3 gives 355 - 300 = 55. Anything
    // under 0 counts as row 0 and anything over 4 as row 4.
    for (Case c : {Case{-3, 355}, Case{0, 355}, Case{1, 255}, Case{2, 155}, Case{3, 55}, Case{4, -45},
                   Case{5, -45}, Case{40, -45}}) {
        EXPECT_FLOAT_EQ(TickerManager::convertYPosition(c.row), c.y) << "row " << c.row;
    }
    tickers->attachShowingCount(7);
    EXPECT_EQ(tickers->showing_count, ROWS);
    tickers->attachShowingCount(-9);
    EXPECT_EQ(tickers->showing_count, 0);
}

TEST_F(TickerTest, OneStripEntersStaysLeavesAndFreesItsRow) {
    tickers->add("Hello");
    double added = now();
    ASSERT_TRUE(runUntil([&] { return !strips().empty(); }));
    // The Ref tests false once the strip is destroyed, which is how the end of the exit is
    // detected below.
    Ref<Ticker> strip(strips().front());
    double created = now();
    EXPECT_LE(created - added, 0.1 + 3 * DT + 1e-6);
    EXPECT_EQ(strip->text(), "Hello");
    EXPECT_EQ(strip->object().transform().parent(), &tickerCanvas->transform());
    EXPECT_EQ(strip->object().tag(), "Ticker");
    EXPECT_EQ(at(*strip), (Vector2{525, 355}));
    EXPECT_FLOAT_EQ(strip->bg->alpha(), 0);
    EXPECT_EQ(strip->state, Ticker::STATE::BIGINING);
    EXPECT_EQ(tickers->showing_count, 1);

    ASSERT_TRUE(runUntil([&] { return strip->state == Ticker::STATE::SHOWING; }));
    EXPECT_NEAR(now() - created, 0.5, FRAME_SLACK);
    EXPECT_EQ(at(*strip), (Vector2{120, 355}));
    EXPECT_NEAR(strip->bg->alpha(), 0.15f, 1e-4f);

    ASSERT_TRUE(runUntil([&] { return strip->state == Ticker::STATE::FINISING; }));
    // Counted from creation, so the 0.5 s entrance is included and about 2.5 s of rest remain.
    EXPECT_NEAR(now() - created, 3.0, FRAME_SLACK);
    EXPECT_EQ(tickers->showing_count, 1) << "the row is held until the next slide pass";
    double leaving = now();

    ASSERT_TRUE(runUntil([&] { return !strip; }));
    EXPECT_NEAR(now() - leaving, 0.5, FRAME_SLACK);
    EXPECT_EQ(tickers->showing_count, 0);
    EXPECT_EQ(tickers->delete_count, 0);
}

TEST_F(TickerTest, SevenMessagesInOneFrameFillFiveRowsAndTheRestWaitForFreedRows) {
    addMessages(7);
    EXPECT_EQ(tickers->queueLength(), 7u);
    EXPECT_FALSE(logged("[ERR] Ticker MAX_REQUEST!"));

    struct Start {
        std::string text;
        int row;
        float y;
        double time;
    };
    std::vector<Start> starts;
    std::vector<Ref<Ticker>> seen;
    double firstLeft = -1;
    while (now() < 12) {
        t.frames(1);
        for (Ticker* s : strips()) {
            if (std::find(seen.begin(), seen.end(), Ref<Ticker>(s)) != seen.end()) continue;
            seen.emplace_back(s);
            starts.push_back({s->text(), s->show_id, at(*s).y, now()});
        }
        if (firstLeft < 0 && !seen.empty() && seen.front() && seen.front()->state == Ticker::STATE::FINISING)
            firstLeft = now();
        // A window one frame wide. By then the five strips, started about 0.1 s apart, are all
        // out, and the first is still far from its 3 s.
        if (now() > 1 && now() < 1 + DT) {
            EXPECT_EQ(tickers->showing_count, 5);
            EXPECT_EQ(tickers->queueLength(), 2u) << "the sixth and seventh wait";
        }
        ASSERT_GE(tickers->showing_count, 0);
        ASSERT_LE(tickers->showing_count, ROWS);
    }
    ASSERT_EQ(starts.size(), 7u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(starts[i].text, "m" + std::to_string(i));
        EXPECT_EQ(starts[i].row, i);
        EXPECT_FLOAT_EQ(starts[i].y, TickerManager::convertYPosition(i));
    }
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i].time - starts[i - 1].time, 0.1);
    EXPECT_GT(starts[5].time, firstLeft) << "the sixth starts only once a strip has left";
    // When the top strip goes, the other four move up to rows 0 to 3, so the next free row is 4
    // and not the one just vacated.
    EXPECT_EQ(starts[5].row, 4);
    EXPECT_EQ(starts[6].text, "m6");
    EXPECT_TRUE(strips().empty());
    EXPECT_EQ(tickers->showing_count, 0);
    EXPECT_EQ(tickers->queueLength(), 0u);
}

// Refusal depends on the rows in use, not on the queue length: seven messages added in one frame
// before any strip exists are all accepted.
TEST_F(TickerTest, MessageIsDroppedWhileAllFiveRowsAreInUse) {
    addMessages(5);
    ASSERT_TRUE(runUntil([&] { return tickers->showing_count == ROWS; }));
    t.ctx().log().take();
    tickers->add("late");
    EXPECT_TRUE(logged("[ERR] Ticker MAX_REQUEST!"));
    EXPECT_EQ(tickers->queueLength(), 0u);
    // Had the message been queued, it would start when the first row is freed, roughly 2.6 s from
    // here, and live about 3.5 s, so it would still be on screen after 5 s.
    t.seconds(5);
    for (Ticker* s : strips())
        EXPECT_NE(s->text(), "late");
}

TEST_F(TickerTest, TwoTopRowsLeavingMoveTheOtherThreeUpByTwoRows) {
    addMessages(5);
    ASSERT_TRUE(runUntil([&] { return allShowing(5); }));
    std::vector<Ticker*> list = strips();
    // Sorted by row so that an index in the list equals the strip's row before the slide.
    std::sort(list.begin(), list.end(), [](Ticker* a, Ticker* b) { return a->show_id < b->show_id; });
    // Rows 0 and 1 run out of display time in the same frame.
    for (int i = 0; i < 2; ++i)
        list[i]->update_interval_count = list[i]->UPDATE_INTERVAL_SEC;
    // The first frame only marks the two strips as leaving; the next one takes them off the count,
    // 5 - 2 = 3, and renumbers the rest.
    t.frames(1);
    EXPECT_EQ(tickers->delete_count, 2);
    EXPECT_EQ(tickers->showing_count, 5);
    t.frames(1);
    EXPECT_EQ(tickers->showing_count, 3);
    EXPECT_EQ(tickers->delete_count, 0);
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(list[i]->show_id, i - 2);
        EXPECT_EQ(list[i]->state, Ticker::STATE::SLIDING);
    }
    // Part-way through the slide, the strip from row 2 must be strictly between 155 and 355, which
    // rules out a jump.
    t.seconds(0.15);
    float y = at(*list[2]).y;
    EXPECT_GT(y, TickerManager::convertYPosition(2));
    EXPECT_LT(y, TickerManager::convertYPosition(0));
    t.seconds(0.15 + DT);
    for (int i = 2; i < 5; ++i) {
        EXPECT_EQ(at(*list[i]), (Vector2{120, TickerManager::convertYPosition(i - 2)}));
        EXPECT_EQ(list[i]->state, Ticker::STATE::SHOWING);
    }
    std::vector<TickerManager::Strip> shown = tickers->strips();
    // About a third of a second has passed since they began to leave, less than the 0.5 s exit, so
    // the list is filtered by state before the rows are compared.
    ASSERT_EQ(shown.size(), 5u) << "the two leaving strips are still on their way out";
    std::vector<std::string> resting;
    for (const auto& s : shown) {
        if (s.state == "SHOWING") resting.push_back(s.text + "@" + std::to_string(s.row));
    }
    EXPECT_EQ(resting, (std::vector<std::string>{"m2@0", "m3@1", "m4@2"}));
}

TEST_F(TickerTest, EmptyMessageIsDroppedWhenItsTurnComes) {
    tickers->add("");
    EXPECT_EQ(tickers->queueLength(), 1u);
    // Far longer than the 0.15 s or so a normal message needs to appear, so an absent strip means
    // the text was discarded without taking a row.
    t.seconds(1);
    EXPECT_EQ(tickers->queueLength(), 0u);
    EXPECT_TRUE(strips().empty());
    EXPECT_EQ(tickers->showing_count, 0);
}

}  // namespace
