#include "save/SaveArchive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "save/KeyDefine.h"
#include "save/SaveValuesReader.h"
#include "save/SaveWrapper.h"
#include "save/Sha256.h"

namespace {

using platform::PreferenceBytes;
using Kind = SaveArchiveError::Kind;

SaveArchive::Values everyKind() {
    return {
        {"int_max", int64_t{std::numeric_limits<int64_t>::max()}},
        {"int_min", int64_t{std::numeric_limits<int64_t>::min()}},
        {"zero", int64_t{0}},
        {"float", static_cast<double>(69.99958801269531f)},
        {"tiny", 4.9e-324},
        {"huge", -1.7976931348623157e308},
        {"inf", std::numeric_limits<double>::infinity()},
        {"minus_inf", -std::numeric_limits<double>::infinity()},
        {"name", std::string("もも")},
        {"empty", std::string()},
        {"zero_byte", std::string("a\0b", 3)},
        {"not_utf8", std::string("\xff\xfe\x80", 3)},
        {"bytes", PreferenceBytes{{0, 1, 2, 255}}},
        {"quote \" and \\", std::string("line\nbreak")},
    };
}

// A file framed as the game frames it around any values text, with that text's checksum.
std::string signedFile(const std::string& body) {
    return "{\"format\":\"marlo-save\",\"version\":1,\"sha256\":\"" + Sha256::hex(body) +
           "\",\"values\":" + body + "}\n";
}

std::optional<Kind> refusal(const std::string& text) {
    try {
        SaveArchive::read(text);
        return std::nullopt;
    } catch (const SaveArchiveError& e) {
        return e.kind();
    }
}

TEST(SaveArchiveTest, EveryKindOfValueComesBackExactly) {
    const SaveArchive::Values values = everyKind();
    const std::string text = SaveArchive::write(values);
    EXPECT_EQ(SaveArchive::read(text), values);
    EXPECT_EQ(SaveArchive::read(SaveArchive::write({})), SaveArchive::Values{});
    // One line of JSON, so a file is whole or it is not.
    EXPECT_EQ(text.find('\n'), text.size() - 1);
}

// Whatever single byte changes, the file is refused: in the values the checksum catches it, in
// the frame the layout or the format does.
TEST(SaveArchiveTest, AnyOneByteChangedIsRefused) {
    const std::string text = SaveArchive::write(everyKind());
    for (size_t at = 0; at < text.size(); ++at) {
        for (char flip : {char(0x01), char(0x20)}) {
            std::string changed = text;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            EXPECT_TRUE(refusal(changed)) << "byte " << at << " of " << text.size();
        }
    }
}

TEST(SaveArchiveTest, AFileCutAnywhereIsRefused) {
    const std::string text = SaveArchive::write(everyKind());
    const std::string start = "{\"format\":\"marlo-save\",\"version\":1,";
    for (size_t length = 0; length < text.size(); ++length) {
        auto kind = refusal(text.substr(0, length));
        ASSERT_TRUE(kind) << length;
        // Once the frame is there, a cut file is told apart from one of another program.
        if (length >= start.size()) {
            EXPECT_EQ(*kind, Kind::Damaged) << length;
        }
    }
}

TEST(SaveArchiveTest, RefusalsSayWhy) {
    const std::string ours = SaveArchive::write({{"point_key", int64_t{10}}});
    std::string newer = ours;
    newer.replace(newer.find("\"version\":1"), 11, "\"version\":12");
    const struct {
        std::string text;
        Kind kind;
    } cases[] = {
        {"", Kind::NotOurs},
        {"hello\n", Kind::NotOurs},
        {std::string("\x89PNG\r\n\x1a\n", 8), Kind::NotOurs},
        {"{\"format\":\"other\",\"version\":1}\n", Kind::NotOurs},
        {"{\"version\":1,\"format\":\"marlo-save\"}\n", Kind::NotOurs},
        {newer, Kind::Newer},
        {"{\"format\":\"marlo-save\",\"version\":01,\"sha256\":\"\",\"values\":{}}\n", Kind::Damaged},
        {"{\"format\":\"marlo-save\",\"version\":1,\"values\":{}}\n", Kind::Damaged},
        {ours + " ", Kind::Damaged},
        {ours.substr(0, ours.size() - 1) + "\r\n", Kind::Damaged},
    };
    for (const auto& c : cases)
        EXPECT_EQ(refusal(c.text), c.kind) << c.text;
}

// A file whose checksum matches but whose values are not what the game writes: made by hand
// with the checksum worked out, it must still not reach the store.
TEST(SaveArchiveTest, ValuesOfNoKnownKindAreRefusedEvenWithAGoodChecksum) {
    const std::string bodies[] = {
        R"({"k":{"int":1.5}})",
        R"({"k":{"int":18446744073709551615}})",
        R"({"k":{"float":"nan"}})",
        R"({"k":{"float":null}})",
        R"({"k":{"text":5}})",
        R"({"k":{"bytes":"not base64!"}})",
        R"({"k":{"int":1,"text":"a"}})",
        R"({"k":{"date":"-1"}})",
        R"({"k":5})",
        R"([1,2])",
        R"({"k":{}})",
        R"({"k":[]})",
        R"({"k":{"int":[1]}})",
        R"({"k":{"text":{"text":"a"}}})",
        R"({"k":{"int":1},"k":{"int":2}})",
        R"({"k":{"int":1e999}})",
    };
    for (const std::string& body : bodies)
        EXPECT_EQ(refusal(signedFile(body)), Kind::Damaged) << body;
}

// Made by hand and signed, with more values than any save: refused at the first value past the
// budget, before the rest of the text is read (here the rest is not even JSON).
TEST(SaveArchiveTest, MoreValuesThanAnySaveHoldsAreRefusedAtTheFirstOneTooMany) {
    SaveArchive::Values values;
    for (size_t i = 0; i < SaveValuesReader::MAX_VALUES; ++i)
        values["k" + std::to_string(i)] = static_cast<int64_t>(i);
    EXPECT_EQ(SaveArchive::read(SaveArchive::write(values)), values);
    std::string body = SaveArchive::write(values);
    body = body.substr(body.find("\"values\":") + 9);
    body.resize(body.size() - 2);
    body.back() = ',';
    body += R"("one more":{"int":1},"and then":[[[[[[)";
    try {
        SaveArchive::read(signedFile(body));
        FAIL() << "read";
    } catch (const SaveArchiveError& e) {
        EXPECT_EQ(e.kind(), Kind::Damaged);
        EXPECT_NE(std::string(e.what()).find("more than " + std::to_string(SaveValuesReader::MAX_VALUES) +
                                             " values"),
                  std::string::npos)
            << e.what();
    }
}

// A tank of 1,000 decorations (the shop sells about a hundred): the save comes back whole, and it
// is a small part of the largest file an import reads.
TEST(SaveArchiveTest, ASaveWithAThousandDecorationsComesBackWhole) {
    std::vector<UserItem> items;
    for (int i = 0; i < 1000; ++i)
        items.push_back({i + 1, 101 + i % 30, -3.0f + i % 7, 5.0f - i % 11, 11, 1, i % 100});
    SaveArchive::Values values = everyKind();
    values[KeyDefine::USER_ITEM_DB] = SaveWrapper::serialize(items);
    const std::string text = SaveArchive::write(values);
    EXPECT_EQ(SaveArchive::read(text), values);
    EXPECT_LT(text.size() * 10, SaveArchive::MAX_BYTES) << text.size();
}

}  // namespace
