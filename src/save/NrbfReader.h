#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "save/UserItem.h"

// Strict reader of the saved user item list graph. It accepts the graph NrbfWriter writes and
// the same graph as older builds wrote it (a run of two empty slots as two single nulls, the
// library named without its version, zero bytes after the end), and throws NrbfError for
// anything else. It reads one fixed shape without recursion, never loads a type by name, and
// allocates only for bytes it has read. One item in two slots is refused.
class NrbfReader {
public:
    static std::vector<UserItem> read(std::span<const uint8_t> bytes);

private:
    struct List {
        int32_t id = 0;
        int32_t arrayId = 0;
        int32_t size = 0;
    };

    explicit NrbfReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    [[noreturn]] void fail(const std::string& why) const;
    void need(size_t count) const;
    uint8_t u8();
    int32_t i32();
    float f32();
    std::string_view str();
    int32_t objectId();
    void claim(int32_t id);
    void expectRecord(uint8_t record, const char* what);
    void expectByte(uint8_t value, const char* what);
    void expectInt(int32_t value, const char* what);
    void expectText(std::string_view text, const char* what);
    void expectLibrary();

    int32_t header();
    void library();
    List list();
    std::vector<int32_t> array(const List& list);
    void emptySlots(int32_t count);
    void itemMetadata();
    UserItem itemValues();
    std::vector<UserItem> items(const std::vector<int32_t>& ids);
    void end();

    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    int32_t library_ = 0;
    std::unordered_set<int32_t> ids_;
};
