#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// The one object graph of the binary record format (MS-NRBF) that holds the saved user item
// list: the records, names and codes the writer emits and the reader demands.
struct NrbfLayout {
    enum Record : uint8_t {
        HEADER = 0x00,
        CLASS_WITH_ID = 0x01,
        SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 0x04,
        CLASS_WITH_MEMBERS_AND_TYPES = 0x05,
        BINARY_ARRAY = 0x07,
        MEMBER_REFERENCE = 0x09,
        OBJECT_NULL = 0x0A,
        MESSAGE_END = 0x0B,
        BINARY_LIBRARY = 0x0C,
        OBJECT_NULL_MULTIPLE_256 = 0x0D,
        OBJECT_NULL_MULTIPLE = 0x0E,
    };
    enum MemberKind : uint8_t { PRIMITIVE = 0x00, CLASS = 0x04 };
    enum Primitive : uint8_t { INT32 = 0x08, SINGLE = 0x0B };
    static constexpr uint8_t SINGLE_ARRAY = 0x00;

    static constexpr int32_t HEADER_ID = -1;
    static constexpr int32_t MAJOR_VERSION = 1;
    static constexpr int32_t MINOR_VERSION = 0;

    static constexpr std::string_view LIBRARY =
        "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    // Older builds named the library without version, culture and key.
    static constexpr std::string_view SHORT_LIBRARY = "Assembly-CSharp";
    static constexpr std::string_view LIST_TYPE =
        "System.Collections.Generic.List`1[[UserItem, Assembly-CSharp, Version=0.0.0.0, Culture=neutral, "
        "PublicKeyToken=null]]";
    static constexpr std::array<std::string_view, 3> LIST_MEMBERS{"_items", "_size", "_version"};
    static constexpr std::array<uint8_t, 3> LIST_KINDS{CLASS, PRIMITIVE, PRIMITIVE};
    static constexpr std::string_view ARRAY_TYPE = "UserItem[]";
    static constexpr std::string_view ITEM_TYPE = "UserItem";
    static constexpr std::array<std::string_view, 7> ITEM_MEMBERS{
        "id", "master_id", "position_x", "position_y", "status", "type", "sorting_order"};
    static constexpr std::array<uint8_t, 7> ITEM_CODES{INT32, INT32, SINGLE, SINGLE, INT32, INT32, INT32};

    // Bounds on what the reader believes: no saved list comes near them.
    static constexpr int32_t MAX_ARRAY_LENGTH = 1 << 20;
    static constexpr uint32_t MAX_STRING_BYTES = 1024;
};
