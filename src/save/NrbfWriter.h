#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "save/UserItem.h"

// Writes the user item list as the binary record graph the reader accepts. The array is sized
// the way a list grown one item at a time is (0, then 4, doubling), so the unused slots are
// written as the original serializer wrote them.
class NrbfWriter {
public:
    // Throws std::length_error for more items than a saved list may hold.
    static std::vector<uint8_t> write(const std::vector<UserItem>& items);

private:
    void u8(uint8_t value) { out_.push_back(value); }
    void i32(int32_t value);
    void f32(float value);
    void str(std::string_view text);

    void header();
    void library();
    void list(int32_t size);
    void array(int32_t size, int32_t capacity);
    void nullRun(int32_t count);
    void item(const UserItem& item, int32_t id, bool first);

    std::vector<uint8_t> out_;
};
