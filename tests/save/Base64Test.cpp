/*
 * Checks that bytes encode to padded Base64 and decode back, and that decoding refuses text the
 * encoder would not write.
 */
#include "save/Base64.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> raw(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(Base64Test, KnownVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64::encode(raw(plain)), encoded);
        EXPECT_EQ(Base64::decode(encoded), raw(plain)) << encoded;
    }
    std::vector<uint8_t> all;
    for (int i = 0; i < 256; ++i)
        all.push_back(static_cast<uint8_t>(255 - i));
    EXPECT_EQ(Base64::decode(Base64::encode(all)), all);
    // The bits 11111011 11111111 plus two zero bits split into 62, 63 and 60, which covers both
    // symbols of the alphabet that are not alphanumeric.
    EXPECT_EQ(Base64::encode(std::vector<uint8_t>{0xFB, 0xFF}), "+/8=");
}

TEST(Base64Test, RejectsAnythingButCanonicalText) {
    // Zh== has the right shape but stray bits: h is 33 (100001), and its low four bits belong to
    // no byte, so they must be zero as in g (32).
    const char* bad[] = {"Zg",           "Zg=",          "Zg=A",         "Z===",    "====", "Zh==",
                         "Zm9=",         "Zg==Zg==",     "Zm9v\n",       " Zm9v",   "Zm9-", "Zm_v",
                         "Zm9vZ-9vZm9v", "Zm9vZm=vZm9v", "Zm9vZm9=Zm9v", "_m9vZm9v"};
    for (const char* text : bad)
        EXPECT_FALSE(Base64::decode(text)) << text;
}

}  // namespace
