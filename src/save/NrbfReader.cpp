/*
 * Reads the saved user items out of a binary record graph and throws NrbfError for anything but
 * the one layout in NrbfLayout. read takes the sections in the order they are stored, and each
 * moves the shared position pos_ through the small readers. The list yields its array's id and its
 * size, the array yields the item ids, and the items must then appear under those ids. Along the
 * way ids_ gathers the ids already defined, and library_ keeps the id that later records must
 * name.
 */
#include "save/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/text/Utf8.h"
#include "save/NrbfError.h"
#include "save/NrbfLayout.h"

namespace {
using L = NrbfLayout;

}  // namespace

std::vector<UserItem> NrbfReader::read(std::span<const uint8_t> bytes) {
    NrbfReader r(bytes);
    // Each call starts where the one before stopped, so their order is the order of the records.
    // The root id comes first but can be checked only when the list has given its own.
    int32_t rootId = r.header();
    r.library();
    List list = r.list();
    if (rootId != list.id) r.fail("the header's root is not the list");
    std::vector<UserItem> items = r.items(r.array(list));
    r.end();
    return items;
}

// For a value that was read and then refused, the position given is the one just after it.
void NrbfReader::fail(const std::string& why) const {
    throw NrbfError("saved list, byte " + std::to_string(pos_) + ": " + why);
}

void NrbfReader::need(size_t count) const {
    // Subtracting avoids the overflow that pos_ + count could have. The difference cannot wrap,
    // since pos_ moves only after a check here.
    if (bytes_.size() - pos_ < count) fail("ends too early");
}

uint8_t NrbfReader::u8() {
    need(1);
    return bytes_[pos_++];
}

int32_t NrbfReader::i32() {
    need(4);
    uint32_t bits = 0;
    // The lowest byte comes first: 2A 01 00 00 is 0x12A, or 298. Shifting gives the same result
    // whatever the device's own byte order.
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<uint32_t>(bytes_[pos_++]) << shift;
    return static_cast<int32_t>(bits);
}

// Positions are the only floats: the game never saves one that is not finite, and a NaN or an
// infinity would reach the drawing code's conversions to whole pixels.
float NrbfReader::f32() {
    float value = std::bit_cast<float>(i32());
    if (!std::isfinite(value)) fail("a position is not a finite number");
    return value;
}

// The length comes first, seven bits to a byte with the lowest first, and a set high bit means
// that another byte follows: AC 02 is 44 + 2 * 128 = 300. The returned view points into the input
// bytes and lives no longer than they do.
std::string_view NrbfReader::str() {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
        if (i == 5) fail("string length takes more than 5 bytes");
        uint8_t b = u8();
        length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
        if (b & 0x80) continue;
        // A last byte of zero adds nothing: 85 00 would be 5 again, which 05 already says.
        if (i > 0 && b == 0) fail("over-long string length");
        // The fifth byte is shifted by 28, which leaves room for only four of its bits in 32.
        if (i == 4 && b > 0x0F) fail("string length out of range");
        break;
    }
    if (length > L::MAX_STRING_BYTES) fail("string of " + std::to_string(length) + " bytes");
    need(length);
    std::string_view text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    if (!platform::utf8::valid(text)) fail("string is not UTF-8");
    return text;
}

int32_t NrbfReader::objectId() {
    int32_t id = i32();
    if (id <= 0) fail("id " + std::to_string(id) + " is not positive");
    return id;
}

// For ids that define an object, not for references to one; a reference must match an id claimed
// elsewhere.
void NrbfReader::claim(int32_t id) {
    if (!ids_.insert(id).second) fail("id " + std::to_string(id) + " used twice");
}

void NrbfReader::expectRecord(uint8_t record, const char* what) {
    uint8_t found = u8();
    if (found != record)
        fail(std::string("expected ") + what + ", found record type " + std::to_string(found));
}

void NrbfReader::expectByte(uint8_t value, const char* what) {
    if (u8() != value) fail(std::string("unexpected ") + what);
}

void NrbfReader::expectInt(int32_t value, const char* what) {
    if (i32() != value) fail(std::string("unexpected ") + what);
}

void NrbfReader::expectText(std::string_view text, const char* what) {
    if (str() != text) fail(std::string("unexpected ") + what);
}

void NrbfReader::expectLibrary() {
    if (i32() != library_) fail("unknown library");
}

int32_t NrbfReader::header() {
    expectRecord(L::HEADER, "the header");
    int32_t rootId = i32();
    expectInt(L::HEADER_ID, "header id");
    expectInt(L::MAJOR_VERSION, "major version");
    expectInt(L::MINOR_VERSION, "minor version");
    return rootId;
}

void NrbfReader::library() {
    expectRecord(L::BINARY_LIBRARY, "the library");
    // Kept for expectLibrary: the list, the array and the first item must all name this id.
    library_ = objectId();
    claim(library_);
    std::string_view name = str();
    if (name != L::LIBRARY && name != L::SHORT_LIBRARY) fail("unknown library name");
}

NrbfReader::List NrbfReader::list() {
    expectRecord(L::SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES, "the list");
    List list;
    list.id = objectId();
    claim(list.id);
    expectText(L::LIST_TYPE, "list type");
    expectInt(static_cast<int32_t>(L::LIST_MEMBERS.size()), "list member count");
    for (auto name : L::LIST_MEMBERS)
        expectText(name, "list member");
    for (auto kind : L::LIST_KINDS)
        expectByte(kind, "list member kind");
    // After the kinds come the details in member order: a type name and library for _items, then a
    // primitive code each for _size and _version.
    expectText(L::ARRAY_TYPE, "list array type");
    expectLibrary();
    expectByte(L::INT32, "_size type");
    expectByte(L::INT32, "_version type");
    expectRecord(L::MEMBER_REFERENCE, "a reference to the list's array");
    // The array itself comes after the list, so this id is only remembered here and compared in
    // array().
    list.arrayId = objectId();
    list.size = i32();
    if (list.size < 0) fail("negative _size");
    i32();  // _version: any value
    return list;
}

std::vector<int32_t> NrbfReader::array(const List& list) {
    expectRecord(L::BINARY_ARRAY, "the list's array");
    int32_t id = objectId();
    if (id != list.arrayId) fail("the list's _items is not its array");
    claim(id);
    expectByte(L::SINGLE_ARRAY, "array kind");
    expectInt(1, "array rank");
    int32_t length = i32();
    if (length < 0 || length > L::MAX_ARRAY_LENGTH) fail("array length " + std::to_string(length));
    // The array may be longer than the list: with length 4 and _size 3, three references are
    // followed by one empty slot.
    if (list.size > length) fail("_size beyond the array");
    expectByte(L::CLASS, "array element kind");
    expectText(L::ITEM_TYPE, "array element type");
    expectLibrary();
    // Not reserved from the size the text claims: the vector grows only as references are really
    // read.
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < list.size; ++i) {
        expectRecord(L::MEMBER_REFERENCE, "a reference to an item");
        ids.push_back(objectId());
    }
    emptySlots(length - list.size);
    return ids;
}

// The slots after _size hold one run of nulls, written the way the serializer writes a run.
void NrbfReader::emptySlots(int32_t count) {
    if (count == 0) return;
    uint8_t record = u8();
    if (record == L::OBJECT_NULL) {
        // The second byte is read only when two slots are empty; a single null must not consume
        // the record after it.
        if (count == 1 || (count == 2 && u8() == L::OBJECT_NULL)) return;
    } else if (record == L::OBJECT_NULL_MULTIPLE_256) {
        // This record holds its count in one byte, so it reaches 255; from 256 on, the count takes
        // four bytes in the record below.
        if (count >= 2 && u8() == count) return;
    } else if (record == L::OBJECT_NULL_MULTIPLE) {
        if (count >= 256 && i32() == count) return;
    } else {
        fail("an item or record where the empty slots begin");
    }
    fail("the empty slots do not make up the array's length");
}

void NrbfReader::itemMetadata() {
    expectText(L::ITEM_TYPE, "item type");
    expectInt(static_cast<int32_t>(L::ITEM_MEMBERS.size()), "item member count");
    for (auto name : L::ITEM_MEMBERS)
        expectText(name, "item member");
    // All the kinds are stored first and then all the type codes, so the two loops cannot be
    // merged.
    for (size_t i = 0; i < L::ITEM_CODES.size(); ++i)
        expectByte(L::PRIMITIVE, "item member kind");
    for (auto code : L::ITEM_CODES)
        expectByte(code, "item member type");
    expectLibrary();
}

// The reads follow the order of ITEM_MEMBERS, which itemMetadata has checked; swapping two would
// put values into the wrong fields.
UserItem NrbfReader::itemValues() {
    UserItem item;
    item.id = i32();
    item.master_id = i32();
    item.position_x = f32();
    item.position_y = f32();
    item.status = i32();
    item.type = i32();
    item.sorting_order = i32();
    return item;
}

// Items follow the array in slot order; the first carries the record's metadata, the others
// point back at it.
std::vector<UserItem> NrbfReader::items(const std::vector<int32_t>& ids) {
    // Each id was read from the list's array, so the sizes are the file's own.
    std::vector<UserItem> items;
    items.reserve(ids.size());
    ids_.reserve(ids_.size() + ids.size());
    // An empty list has no item records and so no item metadata; end() then follows the array
    // directly.
    for (size_t i = 0; i < ids.size(); ++i) {
        bool first = i == 0;
        expectRecord(first ? L::CLASS_WITH_MEMBERS_AND_TYPES : L::CLASS_WITH_ID, "the next item");
        int32_t id = objectId();
        if (id != ids[i]) fail("item " + std::to_string(id) + " is not the one its slot refers to");
        // array() does not claim the ids it reads, so two slots that refer to the same item pass
        // there and fail here at the second.
        claim(id);
        if (first) {
            itemMetadata();
        } else {
            // The first item's own id stands for the metadata, as that record carried it.
            expectInt(ids[0], "item metadata id");
        }
        items.push_back(itemValues());
    }
    return items;
}

void NrbfReader::end() {
    expectRecord(L::MESSAGE_END, "the end of the graph");
    // Zero bytes after the end record are accepted as filling; any other byte is refused.
    auto rest = bytes_.subspan(pos_);
    if (std::any_of(rest.begin(), rest.end(), [](uint8_t b) { return b != 0; })) {
        fail("data after the end of the graph");
    }
}
