/*
 * Turns a list of items into one byte stream of linked records: header, library, list object,
 * backing array, the items and an end mark. The records point at one another by number, so the
 * list, array and item steps must agree on the ids below and on the size and capacity that write
 * hands them. Each step appends to out_, which makes the order of calls the order of the bytes.
 */
#include "save/NrbfWriter.h"

#include <bit>
#include <stdexcept>

#include "save/NrbfLayout.h"

namespace {
using L = NrbfLayout;

constexpr int32_t LIST_ID = 1;
constexpr int32_t LIBRARY_ID = 2;
constexpr int32_t ARRAY_ID = 3;
// Item i gets id 4 + i, so this must stay the highest of the fixed ids; another fixed record needs
// a number below it.
constexpr int32_t FIRST_ITEM_ID = 4;

// Nine items go 4, 8, 16 and give 16; exactly four stay at 4.
int32_t capacityFor(int32_t count) {
    if (count == 0) return 0;
    int32_t capacity = 4;
    while (capacity < count)
        capacity *= 2;
    return capacity;
}
}  // namespace

std::vector<uint8_t> NrbfWriter::write(const std::vector<UserItem>& items) {
    // Checked before the cast below, which would otherwise narrow a larger size to a wrong
    // int32_t.
    if (items.size() > static_cast<size_t>(L::MAX_ARRAY_LENGTH)) {
        throw std::length_error("too many items for a saved list");
    }
    auto size = static_cast<int32_t>(items.size());
    NrbfWriter w;
    w.header();
    w.library();
    w.list(size);
    w.array(size, capacityFor(size));
    // Only item 0 carries the class description; the later ones refer back to it, so it has to
    // come first.
    for (int32_t i = 0; i < size; ++i)
        w.item(items[static_cast<size_t>(i)], FIRST_ITEM_ID + i, i == 0);
    w.u8(L::MESSAGE_END);
    // out_ is a member, not a local, so without the move the whole buffer would be copied.
    return std::move(w.out_);
}

void NrbfWriter::i32(int32_t value) {
    // Shifts the unsigned bits, lowest byte first: 0x01020304 is written as 04 03 02 01.
    auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        u8(static_cast<uint8_t>(bits >> shift));
}

void NrbfWriter::f32(float value) {
    i32(std::bit_cast<int32_t>(value));
}

void NrbfWriter::str(std::string_view text) {
    auto length = static_cast<uint32_t>(text.size());
    // The length goes out seven bits at a time, low bits first, with the top bit set while more
    // follow: 300 becomes AC 02.
    for (; length >= 0x80; length >>= 7)
        u8(static_cast<uint8_t>(length | 0x80));
    u8(static_cast<uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.end());
}

void NrbfWriter::header() {
    u8(L::HEADER);
    i32(LIST_ID);
    i32(L::HEADER_ID);
    i32(L::MAJOR_VERSION);
    i32(L::MINOR_VERSION);
}

void NrbfWriter::library() {
    u8(L::BINARY_LIBRARY);
    i32(LIBRARY_ID);
    str(L::LIBRARY);
}

void NrbfWriter::list(int32_t size) {
    u8(L::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES);
    i32(LIST_ID);
    str(L::LIST_TYPE);
    i32(static_cast<int32_t>(L::LIST_MEMBERS.size()));
    for (auto name : L::LIST_MEMBERS)
        str(name);
    // All the kinds come first, then the extra type details of the members in the same order, then
    // their values.
    for (auto kind : L::LIST_KINDS)
        u8(kind);
    str(L::ARRAY_TYPE);
    i32(LIBRARY_ID);
    u8(L::INT32);
    u8(L::INT32);
    u8(L::MEMBER_REFERENCE);
    i32(ARRAY_ID);
    i32(size);
    // _version, the list's change counter: any value reads back.
    i32(size);
}

void NrbfWriter::array(int32_t size, int32_t capacity) {
    u8(L::BINARY_ARRAY);
    i32(ARRAY_ID);
    u8(L::SINGLE_ARRAY);
    // One dimension, whose length is the capacity and not the item count.
    i32(1);
    i32(capacity);
    u8(L::CLASS);
    str(L::ITEM_TYPE);
    i32(LIBRARY_ID);
    for (int32_t i = 0; i < size; ++i) {
        u8(L::MEMBER_REFERENCE);
        i32(FIRST_ITEM_ID + i);
    }
    // References and nulls together must fill the declared length: 5 items in a capacity of 8
    // leave a run of 3.
    nullRun(capacity - size);
}

void NrbfWriter::nullRun(int32_t count) {
    if (count == 0) return;
    if (count == 1) {
        u8(L::OBJECT_NULL);
    } else if (count < 256) {
        // This form holds its count in one byte, so it serves runs of 2 to 255.
        u8(L::OBJECT_NULL_MULTIPLE_256);
        u8(static_cast<uint8_t>(count));
    } else {
        u8(L::OBJECT_NULL_MULTIPLE);
        i32(count);
    }
}

void NrbfWriter::item(const UserItem& item, int32_t id, bool first) {
    if (first) {
        u8(L::CLASS_WITH_MEMBERS_AND_TYPES);
        i32(id);
        str(L::ITEM_TYPE);
        i32(static_cast<int32_t>(L::ITEM_MEMBERS.size()));
        for (auto name : L::ITEM_MEMBERS)
            str(name);
        for (size_t i = 0; i < L::ITEM_CODES.size(); ++i)
            u8(L::PRIMITIVE);
        for (auto code : L::ITEM_CODES)
            u8(code);
        i32(LIBRARY_ID);
    } else {
        u8(L::CLASS_WITH_ID);
        i32(id);
        // Names the record whose class description applies here, that of the first item.
        i32(FIRST_ITEM_ID);
    }
    // The values carry no names, so their order must match ITEM_MEMBERS and ITEM_CODES.
    i32(item.id);
    i32(item.master_id);
    f32(item.position_x);
    f32(item.position_y);
    i32(item.status);
    i32(item.type);
    i32(item.sorting_order);
}
