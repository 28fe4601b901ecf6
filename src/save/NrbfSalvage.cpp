#include "save/NrbfSalvage.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <string>

#include "save/NrbfLayout.h"

namespace {

using L = NrbfLayout;
using Bytes = std::span<const uint8_t>;

// Size of an item's values: seven 4-byte fields.
constexpr size_t VALUES = 28;
// A later item: record type, its id, the first item's id.
constexpr size_t LATER_HEAD = 9;

std::string withLength(std::string_view text) {
    return std::string(1, static_cast<char>(text.size())) + std::string(text);
}

// The first item's class description from its type name to its library id, as written.
std::string itemMetadata() {
    std::string out = withLength(L::ITEM_TYPE);
    out += std::string("\x07\x00\x00\x00", 4);
    for (auto name : L::ITEM_MEMBERS)
        out += withLength(name);
    out += std::string(L::ITEM_CODES.size(), static_cast<char>(L::PRIMITIVE));
    for (auto code : L::ITEM_CODES)
        out += static_cast<char>(code);
    return out;
}

std::optional<size_t> find(Bytes bytes, const std::string& pattern, size_t from) {
    auto it = std::search(bytes.begin() + static_cast<std::ptrdiff_t>(std::min(from, bytes.size())),
                          bytes.end(), pattern.begin(), pattern.end(),
                          [](uint8_t b, char c) { return b == static_cast<uint8_t>(c); });
    if (it == bytes.end()) return std::nullopt;
    return static_cast<size_t>(it - bytes.begin());
}

int32_t i32(Bytes bytes, size_t at) {
    uint32_t bits = 0;
    for (int k = 0; k < 4; ++k)
        bits |= static_cast<uint32_t>(bytes[at + k]) << (8 * k);
    return static_cast<int32_t>(bits);
}

UserItem values(Bytes bytes, size_t at) {
    UserItem item;
    item.id = i32(bytes, at);
    item.master_id = i32(bytes, at + 4);
    item.position_x = std::bit_cast<float>(i32(bytes, at + 8));
    item.position_y = std::bit_cast<float>(i32(bytes, at + 12));
    item.status = i32(bytes, at + 16);
    item.type = i32(bytes, at + 20);
    item.sorting_order = i32(bytes, at + 24);
    return item;
}

bool laterItemAt(Bytes bytes, size_t at, int32_t metadataId) {
    return at + LATER_HEAD + VALUES <= bytes.size() && bytes[at] == L::CLASS_WITH_ID &&
           i32(bytes, at + 5) == metadataId;
}

// The list's own count of items, when its record is still there.
std::optional<size_t> listSize(Bytes bytes) {
    const std::string head = withLength(L::ARRAY_TYPE);
    auto at = find(bytes, head, 0);
    if (!at) return std::nullopt;
    // After the array's type: its library id, the two Int32 codes, the reference to the array.
    const size_t size = *at + head.size() + 4 + 2 + 5;
    if (size + 4 > bytes.size()) return std::nullopt;
    const int32_t n = i32(bytes, size);
    if (n < 0 || n > L::MAX_ARRAY_LENGTH) return std::nullopt;
    return static_cast<size_t>(n);
}

}  // namespace

NrbfSalvage::Result NrbfSalvage::read(Bytes bytes) {
    Result out;
    const std::string metadata = itemMetadata();
    auto found = find(bytes, metadata, 0);
    // The first item: its record type and id before the description, its library id after.
    size_t pos = found ? *found + metadata.size() + 4 : bytes.size();
    if (!found || *found < 5 || pos + VALUES > bytes.size()) {
        size_t expected = listSize(bytes).value_or(0);
        for (size_t i = 0; i < expected; ++i)
            out.unreadable.push_back(i);
        return out;
    }
    const int32_t metadataId = i32(bytes, *found - 4);
    out.items.push_back(values(bytes, pos));
    pos += VALUES;
    while (pos < bytes.size() && bytes[pos] != L::MESSAGE_END) {
        if (laterItemAt(bytes, pos, metadataId)) {
            out.items.push_back(values(bytes, pos + LATER_HEAD));
            pos += LATER_HEAD + VALUES;
            continue;
        }
        // Damage: this record is lost; the next one that reads whole is picked up again.
        out.unreadable.push_back(out.items.size() + out.unreadable.size());
        do {
            ++pos;
        } while (pos < bytes.size() && bytes[pos] != L::MESSAGE_END && !laterItemAt(bytes, pos, metadataId));
    }
    // Records cut off at the end were counted by the list.
    const size_t seen = out.items.size() + out.unreadable.size();
    for (size_t i = seen; i < listSize(bytes).value_or(seen); ++i)
        out.unreadable.push_back(i);
    return out;
}
