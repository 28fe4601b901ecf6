#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The cases of a Unicode break test file (LineBreakTest.txt, GraphemeBreakTest.txt): code points
// in hex with "÷" where a break is and "×" where none is.
struct BreakTestCase {
    int line = 0;                // in the file
    std::string text;            // UTF-8
    std::vector<size_t> breaks;  // byte offsets of every "÷" after the start
    std::string source;          // the case as written
};

std::vector<BreakTestCase> readBreakTestFile(const std::filesystem::path& path);
