#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

#include "platform/physics/ContactGrid.h"

using namespace platform;

namespace {

bool meet(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

// Boxes of every kind: small ones on and across cell edges, negative places, one spread over
// very many cells, and a point.
std::vector<Rect> boxes() {
    std::vector<Rect> out = {
        {0, 0, 1, 1},      {1, 1, 0.5f, 0.5f}, {-1, -1, 1, 1},        {-0.25f, 2, 0.5f, 0.5f},
        {-50, -3, 100, 6}, {3, 3, 0, 0},       {0.999f, 0, 0.001f, 3}};
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-6, 6), size(0, 1.5f);
    for (int i = 0; i < 200; ++i)
        out.push_back({place(random), place(random), size(random), size(random)});
    return out;
}

// Whatever the cell size, a query offers every box that meets it, and each one once.
TEST(ContactGridTest, OffersEveryMeetingBoxExactlyOnce) {
    std::vector<Rect> all = boxes();
    for (float cell : {0.1f, 0.5f, 1.0f, 3.0f, 1000.0f}) {
        SCOPED_TRACE(cell);
        ContactGrid grid(cell);
        for (uint32_t i = 0; i < all.size(); ++i)
            grid.insert(i, all[i]);
        grid.build();
        for (const Rect& q : all) {
            std::map<uint32_t, int> offered;
            grid.query(q, [&](uint32_t item) { ++offered[item]; });
            for (uint32_t i = 0; i < all.size(); ++i) {
                if (meet(q, all[i]))
                    ASSERT_EQ(offered[i], 1) << i;
                else
                    ASSERT_LE(offered[i], 1) << i;
            }
        }
    }
}

TEST(ContactGridTest, ClearedGridOffersNothing) {
    ContactGrid grid(1);
    grid.insert(0, {0, 0, 1, 1});
    grid.insert(1, {-1e30f, -1e30f, 2e30f, 2e30f});
    grid.build();
    int offered = 0;
    grid.query({0, 0, 1, 1}, [&](uint32_t) { ++offered; });
    EXPECT_EQ(offered, 2);
    grid.clear();
    grid.build();
    offered = 0;
    grid.query({0, 0, 1, 1}, [&](uint32_t) { ++offered; });
    EXPECT_EQ(offered, 0);
}

}  // namespace
