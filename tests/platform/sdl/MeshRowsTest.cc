#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DrawItems.h"
#include "platform/sdl/MeshRows.h"

namespace {

using platform::DrawItem;
using platform::MeshRows;
using platform::Vector2;

struct RowCase {
    std::string name;
    DrawItem item;
    int top, rows;
    // Screen row -> picture row, and where the first and the last screen row lie and read.
    int (*source)(int y);
    MeshRows::Row first, last;
};

const platform::Rect BOX{10, 20, 40, 80};

std::vector<RowCase> cases() {
    auto plain = drawitems::grid("p.svg", BOX, 8, 12, [](Vector2 uv) {
        return Vector2{BOX.x + BOX.width * uv.x, BOX.y + BOX.height * uv.y};
    });
    auto moved = drawitems::grid("p.svg", BOX, 8, 12, [](Vector2 uv) {
        return Vector2{BOX.x + 3.5f + BOX.width * uv.x, BOX.y + 0.25f + BOX.height * uv.y};
    });
    auto mirrored = plain;
    for (DrawItem::Vertex& v : mirrored.vertices)
        v.uv.x = 1 - v.uv.x;
    auto upsideDown = drawitems::grid("p.svg", BOX, 8, 12, [](Vector2 uv) {
        return Vector2{BOX.x + BOX.width * uv.x, BOX.y + BOX.height * (1 - uv.y)};
    });
    return {
        {"plain", plain, 20, 80, [](int y) { return y - 20; }, {20, 0, 10, 50, 0, 1}, {99, 79, 10, 50, 0, 1}},
        {"moved by fractions",
         moved,
         20,
         80,
         [](int y) { return y - 20; },
         {20, 0, 13.5f, 53.5f, 0, 1},
         {99, 79, 13.5f, 53.5f, 0, 1}},
        {"mirrored",
         mirrored,
         20,
         80,
         [](int y) { return y - 20; },
         {20, 0, 10, 50, 1, 0},
         {99, 79, 10, 50, 1, 0}},
        {"upside down",
         upsideDown,
         20,
         80,
         [](int y) { return 99 - y; },
         {20, 79, 10, 50, 0, 1},
         {99, 0, 10, 50, 0, 1}},
        // A fifth shorter from the bottom up: every fifth picture row is left out; the bottom
        // row twice as wide as the picture.
        {"squashed",
         drawitems::squashed("p.svg", BOX, 1, 0.2f),
         36,
         64,
         [](int y) { return static_cast<int>((static_cast<float>(y) + 0.5f - 36) * 1.25f); },
         {36, 0, 10, 50, 0, 1},
         {99, 79, -10, 70, 0, 1}},
    };
}

TEST(MeshRows, EachScreenRowReadsOnePictureRowAcrossTheMeshesRow) {
    for (const RowCase& c : cases()) {
        SCOPED_TRACE(c.name);
        std::vector<MeshRows::Row> rows = MeshRows::of(c.item, 40, 80);
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.rows));
        for (size_t i = 0; i < rows.size(); ++i) {
            ASSERT_EQ(rows[i].y, c.top + static_cast<int>(i));
            ASSERT_EQ(rows[i].source, c.source(rows[i].y)) << "row " << rows[i].y;
        }
        for (auto [row, expected] : {std::pair{rows.front(), c.first}, std::pair{rows.back(), c.last}}) {
            // The squashed rows lie where the mesh's lines put them, within the half row from
            // their centre to the line.
            float near = c.name == "squashed" ? 0.7f : 1e-3f;
            EXPECT_NEAR(row.left, expected.left, near);
            EXPECT_NEAR(row.right, expected.right, near);
            EXPECT_FLOAT_EQ(row.uLeft, expected.uLeft);
            EXPECT_FLOAT_EQ(row.uRight, expected.uRight);
        }
    }
}

// A mesh whose rows tilt or bend is not one of level rows: the triangles draw it.
TEST(MeshRows, TurnedOrBentRowsAreNotLevel) {
    auto turned = drawitems::grid("p.svg", BOX, 8, 12, [](Vector2 uv) {
        return Vector2{BOX.x + BOX.width * uv.x, BOX.y + BOX.height * uv.y + 4 * uv.x};
    });
    auto bent = drawitems::bent("p.svg", BOX, 8, 12, 6, false);
    auto notAGrid = drawitems::bent("p.svg", BOX, 8, 12, 6);
    notAGrid.meshColumns = 0;
    for (const DrawItem& item : {turned, bent, notAGrid}) {
        EXPECT_FALSE(MeshRows::level(item));
        EXPECT_TRUE(MeshRows::of(item, 40, 80).empty());
    }
    EXPECT_TRUE(MeshRows::rowsAreLines(turned));
    EXPECT_FALSE(MeshRows::rowsAreLines(bent));
    EXPECT_TRUE(MeshRows::level(drawitems::bent("p.svg", BOX, 8, 12, 6)));
}

}  // namespace
