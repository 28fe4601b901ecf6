/*
 * Turns each case line of a break test file into the code points as UTF-8 text and the byte
 * offsets where a break is due.
 */
#include "support/BreakTestFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// Two bytes reach up to 0x7FF and three up to 0xFFFF: 0xF7 becomes C3 B7.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

BreakTestCase parse(const std::string& source, int line) {
    BreakTestCase c{line, {}, {}, source};
    std::istringstream tokens(source);
    bool first = true;
    for (std::string token; tokens >> token;) {
        if (token == "\u00F7") {
            // The offset is the length so far: "÷ 0020 × 0308 ÷" gives the single break 3, after 1
            // + 2 bytes. The mark at the start, offset 0, is left out.
            if (!first) c.breaks.push_back(c.text.size());
        } else if (token != "\u00D7") {
            appendUtf8(c.text, static_cast<char32_t>(std::stoul(token, nullptr, 16)));
        }
        first = false;
    }
    return c;
}

}  // namespace

std::vector<BreakTestCase> readBreakTestFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::vector<BreakTestCase> cases;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        // Without a '#', find() returns npos and substr() keeps the whole line.
        std::string source = line.substr(0, line.find('#'));
        if (source.find_first_not_of(" \t") != std::string::npos) cases.push_back(parse(source, number));
    }
    return cases;
}
