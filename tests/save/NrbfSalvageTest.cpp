/*
 * Damages a written item list in known places and checks which items the salvage reader still
 * returns and which list positions it reports as lost. The damage is aimed by counting back from
 * the end of the bytes, which relies on the writer's fixed record size. Both the items and the
 * lost positions are compared in list order.
 */
#include "save/NrbfSalvage.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "save/NrbfWriter.h"

namespace {

// Ids are list position plus one, so the third item has id 3 but is reported unreadable as
// position 2.
const std::vector<UserItem> ITEMS = {{1, 401, 0, 0, 1, 4, 0},
                                     {2, 501, 0, 0, 1, 5, 0},
                                     {3, 111, 1.5f, -2, 1, 1, 3},
                                     {4, 112, -1, 3.5f, 1, 1, 4}};

// Where item k's values begin in what the writer wrote: the last items come last, each of them
// 37 bytes before the end record.
size_t valuesOf(const std::vector<uint8_t>& bytes, size_t k) {
    // For k = 2 of 4 this is size - 1 - 74 + 9 = size - 66. The 9 skips the record's header,
    // leaving 28 bytes for seven 4-byte values. Call it before the length changes, since it counts
    // from the end.
    return bytes.size() - 1 - (ITEMS.size() - k) * 37 + 9;
}

std::vector<size_t> ids(const std::vector<UserItem>& items) {
    std::vector<size_t> out;
    for (const UserItem& item : items)
        out.push_back(static_cast<size_t>(item.id));
    return out;
}

// Each kind of damage costs only the records it touches.
TEST(NrbfSalvageTest, EveryRecordThatIsThereWholeIsKept) {
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        std::vector<size_t> kept;        // item ids
        std::vector<size_t> unreadable;  // list positions
    } cases[] = {
        {"a position that is no number",
         [](std::vector<uint8_t>& b) {
             // Offset 8 skips the two 4-byte ids and lands on position_x; the cut at offset 10
             // further down falls in the middle of that same value.
             float nan = std::numeric_limits<float>::quiet_NaN();
             std::memcpy(&b[valuesOf(b, 2) + 8], &nan, 4);
         },
         {1, 2, 3, 4},
         {}},
        {"a stray byte after the end", [](std::vector<uint8_t>& b) { b.push_back(7); }, {1, 2, 3, 4}, {}},
        {"cut inside the third item",
         [](std::vector<uint8_t>& b) { b.resize(valuesOf(b, 2) + 10); },
         {1, 2},
         {2, 3}},
        {"the third item's record broken",
         [](std::vector<uint8_t>& b) { b[valuesOf(b, 2) - 9] = 0x42; },
         {1, 2, 4},
         {2}},
        {"nothing but noise", [](std::vector<uint8_t>& b) { b.assign(300, 0x5A); }, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = NrbfWriter::write(ITEMS);
        c.damage(bytes);
        NrbfSalvage::Result found = NrbfSalvage::read(bytes);
        // Ids are compared instead of whole items because a NaN is unequal even to itself.
        EXPECT_EQ(ids(found.items), c.kept);
        EXPECT_EQ(found.unreadable, c.unreadable);
    }
    // The undamaged list is compared in full, which the table's ids cannot do.
    NrbfSalvage::Result whole = NrbfSalvage::read(NrbfWriter::write(ITEMS));
    EXPECT_EQ(whole.items, ITEMS);
    // Shows that the NaN itself comes through, neither replaced nor a reason to drop the item.
    EXPECT_TRUE(std::isnan(NrbfSalvage::read([] {
                               auto b = NrbfWriter::write(ITEMS);
                               float nan = std::numeric_limits<float>::quiet_NaN();
                               std::memcpy(&b[valuesOf(b, 2) + 8], &nan, 4);
                               return b;
                           }())
                               .items[2]
                               .position_x))
        << "the caller decides what a NaN means";
}

}  // namespace
