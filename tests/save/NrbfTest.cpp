/*
 * Checks the reader and writer of the .NET binary record format for one shape of data, a list of
 * UserItem. Graph holds a hand-made file as readable pieces, which data() joins and bytes() turns
 * into binary. The writer must produce exactly those bytes. For the reader, each case changes a
 * piece of a fresh Graph and expects either the same two items or an NrbfError. Several changes
 * work by character position, so the spacing inside the pieces matters.
 */
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "save/NrbfError.h"
#include "save/NrbfReader.h"
#include "save/NrbfWriter.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Bytes from readable text: hex pairs, 'raw text', and "text" preceded by its one-byte length.
Bytes bytes(const std::string& layout) {
    Bytes out;
    for (size_t i = 0; i < layout.size();) {
        char c = layout[i];
        if (c == ' ') {
            ++i;
        } else if (c == '\'' || c == '"') {
            // The text runs to the next quote of the same sort and there is no escape, so a piece
            // may hold the other sort of quote but not its own.
            size_t close = layout.find(c, i + 1);
            std::string text = layout.substr(i + 1, close - i - 1);
            // One byte holds lengths up to 127. Longer ones take more bytes in this format, so
            // such text needs raw quotes and a length written out by hand.
            if (c == '"') out.push_back(static_cast<uint8_t>(text.size()));
            out.insert(out.end(), text.begin(), text.end());
            i = close + 1;
        } else {
            // Pairs are taken in file order and need no space between them. Integers are
            // little-endian, so 01000000 is 1 and 65000000 is 101.
            out.push_back(static_cast<uint8_t>(std::stoi(layout.substr(i, 2), nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

// The saved graph piece by piece, as worked out from the record format by hand.
struct Graph {
    // The root object's id, the header id of -1, then major version 1 and minor version 0.
    std::string header = "00 01000000 FFFFFFFF 01000000 00000000";
    // The library gets id 2, which the list, the array and the item class refer to. Hex 46 is 70,
    // the length of the quoted name.
    std::string library =
        "0C 02000000 46'Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null'";
    std::string listHead =
        "04 01000000 75'System.Collections.Generic.List`1[[UserItem, Assembly-CSharp, Version=0.0.0.0, "
        "Culture=neutral, PublicKeyToken=null]]' 03000000 06'_items' 05'_size' 08'_version' 04 00 00 "
        "0A'UserItem[]' 02000000 08 08";
    // A reference to object 3, the array, then _size 2 and _version 2.
    std::string listValues = "09 03000000 02000000 02000000";
    // Object 3 has one dimension and length 4, the capacity of the list rather than its count.
    std::string arrayHead = "07 03000000 00 01000000 04000000 04 08'UserItem' 02000000";
    // References to items 4 and 5, then a run of two empty slots, which brings the array to its
    // declared length of 4.
    std::string slots = "09 04000000 09 05000000 0D 02";
    // The first item also describes the class: seven names, their types, the library id and then
    // the values. 0000C03F is 1.5 and 000000C0 is -2.0, as in TWO_ITEMS.
    std::string firstItem =
        "05 04000000 08'UserItem' 07000000 02'id' 09'master_id' 0A'position_x' 0A'position_y' 06'status' "
        "04'type' 0D'sorting_order' 00 00 00 00 00 00 00 08 08 0B 0B 08 08 08 02000000 "
        "01000000 65000000 0000C03F 000000C0 0B000000 03000000 07000000";
    // Item 5 takes its class description from item 4 and so carries nothing but values, such as
    // CD000000 for 205.
    std::string laterItems =
        "01 05000000 04000000 02000000 CD000000 00000000 0000803E 01000000 02000000 00000000";
    std::string end = "0B";

    Bytes data() const {
        return bytes(header + library + listHead + listValues + arrayHead + slots + firstItem + laterItems +
                     end);
    }
};

// Two items in a list of capacity 4, as the fields say.
const std::vector<UserItem> TWO_ITEMS = {{1, 101, 1.5f, -2.0f, 11, 3, 7}, {2, 205, 0.0f, 0.25f, 1, 2, 0}};

Graph emptyGraph() {
    Graph g;
    // The reference to the array stays although the list is empty; _size, _version and, in the
    // next line, the array length become 0.
    g.listValues = "09 03000000 00000000 00000000";
    g.arrayHead = "07 03000000 00 01000000 00000000 04 08'UserItem' 02000000";
    // With no item there is also no class description, since the first item would have carried it.
    g.slots = g.firstItem = g.laterItems = "";
    return g;
}

std::vector<UserItem> manyItems(int count) {
    std::vector<UserItem> items;
    for (int i = 0; i < count; ++i) {
        // The formulas differ from field to field so that swapped fields show up. Item 7 is id 8,
        // master 1049, position 0.5 and -1.75, status 11, type 2, order 7.
        items.push_back({i + 1, 1000 + i * 7, i * 0.5f - 3.0f, -i * 0.25f, i % 2 ? 11 : 1, i % 5, i});
    }
    return items;
}

TEST(NrbfTest, WritesTheKnownBytesForEmptyAndTwoItems) {
    Bytes empty = NrbfWriter::write({});
    EXPECT_EQ(empty.size(), 304u);
    EXPECT_EQ(empty, emptyGraph().data());

    Bytes two = NrbfWriter::write(TWO_ITEMS);
    // The 174 bytes more than the empty list are 12 of slots, 125 for the first item with its
    // class description and 37 for the second.
    EXPECT_EQ(two.size(), 478u);
    EXPECT_EQ(two, Graph().data());
}

TEST(NrbfTest, ReadsTheKnownBytes) {
    EXPECT_EQ(NrbfReader::read(Graph().data()), TWO_ITEMS);
    EXPECT_TRUE(NrbfReader::read(emptyGraph().data()).empty());
}

TEST(NrbfTest, RoundTripsListsOfEverySize) {
    // 3 leaves one empty slot, 2 and 5 a short run, 300 a run under 256, 600 one over it.
    for (int count : {0, 1, 2, 3, 4, 5, 17, 300, 600}) {
        // Capacity doubles from 4: 300 items sit in 512 slots and leave 212 empty, 600 sit in 1024
        // and leave 424. The run length then needs one byte in the first case and four in the
        // second.
        std::vector<UserItem> items = manyItems(count);
        EXPECT_EQ(NrbfReader::read(NrbfWriter::write(items)), items) << count;
    }
}

TEST(NrbfTest, KeepsFloatBitsExactly) {
    // -0.0f compares equal to 0.0f, and 1e-42f is subnormal and could be flushed to zero on the
    // way, so the check below compares bits.
    std::vector<UserItem> items = {{1, 2, -0.0f, 1e-42f, 3, 4, 5}};
    UserItem back = NrbfReader::read(NrbfWriter::write(items)).at(0);
    EXPECT_EQ(std::bit_cast<uint32_t>(back.position_x), std::bit_cast<uint32_t>(-0.0f));
    EXPECT_EQ(std::bit_cast<uint32_t>(back.position_y), std::bit_cast<uint32_t>(1e-42f));
}

// A named change to an otherwise good graph. The name is printed on failure, and each loop starts
// from a new Graph so that changes don't add up.
struct Variant {
    const char* name;
    std::function<void(Graph&)> change;
};

TEST(NrbfTest, AcceptsWhatOlderBuildsWrote) {
    const Variant accepted[] = {
        {"two empty slots as two nulls", [](Graph& g) { g.slots = "09 04000000 09 05000000 0A 0A"; }},
        {"short library name", [](Graph& g) { g.library = "0C 02000000 0F'Assembly-CSharp'"; }},
        {"zero bytes after the end", [](Graph& g) { g.end = "0B 00 00 00 00 00 00"; }},
        {"any _version", [](Graph& g) { g.listValues = "09 03000000 02000000 FFFFFFFF"; }},
        {"ids with gaps",
         [](Graph& g) {
             // New ids for the same graph: list 9, library 7, array 0B, items 14 and 20. A reader
             // that expected fixed or consecutive ids would fail, and so would this case if one
             // reference kept its old id.
             g.header = "00 09000000 FFFFFFFF 01000000 00000000";
             // Position 3 skips the record type and a space, so the eight characters replaced are
             // the record's own id.
             g.library.replace(3, 8, "07000000");
             g.listHead.replace(3, 8, "09000000");
             g.listHead.replace(g.listHead.find("02000000"), 8, "07000000");
             g.listValues = "09 0B000000 02000000 02000000";
             g.arrayHead = "07 0B000000 00 01000000 04000000 04 08'UserItem' 07000000";
             g.slots = "09 14000000 09 20000000 0D 02";
             g.firstItem.replace(3, 8, "14000000");
             // Including the item's id after it makes the match certain to be the library id.
             g.firstItem.replace(g.firstItem.find("02000000 01000000"), 8, "07000000");
             // The 20 characters dropped are the record type and the two ids; the values after
             // them stay.
             g.laterItems = "01 20000000 14000000" + g.laterItems.substr(20);
         }},
    };
    for (const Variant& v : accepted) {
        Graph g;
        v.change(g);
        EXPECT_EQ(NrbfReader::read(g.data()), TWO_ITEMS) << v.name;
    }
}

TEST(NrbfTest, RejectsEveryTruncation) {
    Bytes full = Graph().data();
    // Stops one byte short of the full file, so the missing end record alone must also be refused.
    for (size_t n = 0; n < full.size(); ++n) {
        EXPECT_THROW(NrbfReader::read(std::span(full).first(n)), NrbfError) << n;
    }
}

TEST(NrbfTest, RejectsOversizedDeclarations) {
    // Lengths of strings come in groups of seven bits, lowest first. FF FF FF FF 07 is 2^31 - 1,
    // which still fits an int, while 7F as the fifth byte does not. C6 00 is 70, the right length,
    // but spelled with a needless second byte.
    const Variant rejected[] = {
        {"string length over five bytes", [](Graph& g) { g.library = "0C 02000000 80 80 80 80 80 01"; }},
        {"string length out of range", [](Graph& g) { g.library = "0C 02000000 FF FF FF FF 7F"; }},
        {"string longer than the cap", [](Graph& g) { g.library = "0C 02000000 FF FF FF FF 07"; }},
        {"over-long string length", [](Graph& g) { g.library = "0C 02000000 C6 00"; }},
        {"array longer than the cap",
         [](Graph& g) {
             // The length is 1,048,577, one more than 2^20.
             g.arrayHead = "07 03000000 00 01000000 01001000 04 08'UserItem' 02000000";
             // The run is 1,048,575 long, which with the two references fills the array exactly,
             // so the length is the one thing wrong.
             g.slots = "09 04000000 09 05000000 0E FF FF 0F 00";
         }},
        {"negative array length",
         [](Graph& g) { g.arrayHead.replace(g.arrayHead.find("04000000"), 8, "FFFFFFFF"); }},
        {"_size beyond the array", [](Graph& g) { g.listValues = "09 03000000 05000000 02000000"; }},
        {"negative _size", [](Graph& g) { g.listValues = "09 03000000 FFFFFFFF 02000000"; }},
        {"huge _size and length without the bytes",
         [](Graph& g) {
             // _size and length agree on 1,048,576, but the data stop after one reference.
             g.listValues = "09 03000000 00001000 00000000";
             g.arrayHead = "07 03000000 00 01000000 00001000 04 08'UserItem' 02000000";
             g.slots = "09 04000000";
             g.firstItem = g.laterItems = g.end = "";
         }},
        {"empty run longer than the array", [](Graph& g) { g.slots = "09 04000000 09 05000000 0D 03"; }},
    };
    for (const Variant& v : rejected) {
        Graph g;
        v.change(g);
        EXPECT_THROW(NrbfReader::read(g.data()), NrbfError) << v.name;
    }
}

TEST(NrbfTest, RejectsForeignGraphs) {
    // A throw does not tell which check refused the file, so a case is worth something just as
    // long as the rest of its graph stays valid.
    const Variant rejected[] = {
        {"major version 2", [](Graph& g) { g.header = "00 01000000 FFFFFFFF 02000000 00000000"; }},
        {"minor version 1", [](Graph& g) { g.header = "00 01000000 FFFFFFFF 01000000 01000000"; }},
        {"header id 0", [](Graph& g) { g.header = "00 01000000 00000000 01000000 00000000"; }},
        {"root is the array", [](Graph& g) { g.header = "00 03000000 FFFFFFFF 01000000 00000000"; }},
        {"no header", [](Graph& g) { g.header = ""; }},
        {"unknown record type", [](Graph& g) { g.library = "11" + g.library; }},
        {"a string as root",
         [](Graph& g) {
             g.library = "06 01000000 \"hello\"";
             g.listHead = g.listValues = g.arrayHead = g.slots = g.firstItem = g.laterItems = "";
         }},
        {"foreign library", [](Graph& g) { g.library = "0C 02000000 \"mscorlib\""; }},
        {"library name not UTF-8", [](Graph& g) { g.library = "0C 02000000 02 C0 80"; }},
        {"library id not positive", [](Graph& g) { g.library.replace(3, 8, "00000000"); }},
        {"two libraries", [](Graph& g) { g.library += "0C 08000000 \"Assembly-CSharp\""; }},
        {"list of another type",
         [](Graph& g) {
             // The count covers the length and opening quote, the 117 characters of the name and
             // the closing quote.
             g.listHead.replace(g.listHead.find("75'"), 3 + 117 + 1,
                                "\"System.Collections.Generic.List`1[[System.Int32]]\"");
         }},
        {"list member renamed", [](Graph& g) { g.listHead.replace(g.listHead.find("_items"), 6, "_itemz"); }},
        {"list member kinds",
         [](Graph& g) { g.listHead.replace(g.listHead.find("04 00 00"), 8, "00 00 00"); }},
        {"array type info",
         [](Graph& g) { g.listHead.replace(g.listHead.find("0A'UserItem[]'"), 14, "\"Object[]\""); }},
        {"_size is a long", [](Graph& g) { g.listHead.replace(g.listHead.size() - 5, 5, "09 08"); }},
        {"_items not a reference", [](Graph& g) { g.listValues = "0A 02000000 02000000"; }},
        {"_items refers to an item", [](Graph& g) { g.listValues = "09 04000000 02000000 02000000"; }},
        {"jagged array", [](Graph& g) { g.arrayHead.replace(12, 2, "01"); }},
        {"array of rank 2", [](Graph& g) { g.arrayHead.replace(15, 8, "02000000"); }},
        {"array of primitives", [](Graph& g) { g.arrayHead = "07 03000000 00 01000000 04000000 00 08"; }},
        {"array of another class",
         [](Graph& g) { g.arrayHead.replace(g.arrayHead.find("08'UserItem'"), 12, "\"Object\""); }},
        {"array of an unknown library",
         [](Graph& g) { g.arrayHead.replace(g.arrayHead.size() - 8, 8, "09000000"); }},
        {"empty slot before _size", [](Graph& g) { g.slots = "09 04000000 0A 09 05000000 0A"; }},
        {"item slot after _size", [](Graph& g) { g.slots = "09 04000000 09 05000000 09 06000000 0A"; }},
        {"empty run too short", [](Graph& g) { g.slots = "09 04000000 09 05000000 0A"; }},
        {"empty run of zero", [](Graph& g) { g.slots = "09 04000000 09 05000000 0D 00 0D 02"; }},
        {"short run in the long form", [](Graph& g) { g.slots = "09 04000000 09 05000000 0E 02000000"; }},
        {"reference to nothing", [](Graph& g) { g.slots = "09 04000000 09 09000000 0D 02"; }},
        {"one item in two slots",
         [](Graph& g) {
             // The second item's record goes too; otherwise it would be refused as a record nobody
             // refers to.
             g.slots = "09 04000000 09 04000000 0D 02";
             g.laterItems = "";
         }},
        {"item with the library's id",
         [](Graph& g) {
             // Id 2 already belongs to the library, and libraries and objects share one set of
             // ids.
             g.slots = "09 04000000 09 02000000 0D 02";
             g.laterItems.replace(3, 8, "02000000");
         }},
        {"item member renamed",
         [](Graph& g) { g.firstItem.replace(g.firstItem.find("sorting_order"), 13, "sorting_ordex"); }},
        {"item member of another type",
         [](Graph& g) { g.firstItem.replace(g.firstItem.find("0B 0B"), 5, "09 0B"); }},
        {"item of an unknown library",
         [](Graph& g) { g.firstItem.replace(g.firstItem.find("02000000 01000000"), 8, "07000000"); }},
        {"position not a number",
         [](Graph& g) { g.firstItem.replace(g.firstItem.find("0000C03F"), 8, "0000C07F"); }},
        {"position infinite",
         [](Graph& g) { g.laterItems.replace(g.laterItems.find("0000803E"), 8, "000080FF"); }},
        {"metadata of no earlier item", [](Graph& g) { g.laterItems.replace(12, 8, "03000000"); }},
        {"metadata written twice",
         [](Graph& g) {
             // The second item repeats the class description in full under id 5, where a reference
             // to item 4 is required.
             g.laterItems = g.firstItem;
             g.laterItems.replace(3, 8, "05000000");
         }},
        {"record nobody refers to",
         [](Graph& g) {
             g.laterItems +=
                 "01 06000000 04000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000";
         }},
        {"no message end", [](Graph& g) { g.end = ""; }},
        {"data after the end", [](Graph& g) { g.end = "0B 00 01"; }},
    };
    for (const Variant& v : rejected) {
        Graph g;
        v.change(g);
        EXPECT_THROW(NrbfReader::read(g.data()), NrbfError) << v.name;
    }
}

}  // namespace
