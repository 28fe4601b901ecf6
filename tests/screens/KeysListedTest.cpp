/*
 * Checks the written key lists against the keys the running game answers. The letters come from
 * the live shortcut component of the built main screen plus the layout mode's own key, and each is
 * searched for in the program's --help output and in the README. A shortcut added without a
 * mention in both texts therefore fails here.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "layout/LayoutKeys.h"
#include "platform/ui/ButtonShortcuts.h"
#include "screens/MainScreenRun.h"

namespace {

// Runs the built program through the shell with stderr merged in. A pipe that cannot be opened
// gives an empty string, which the test refuses.
std::string helpText() {
    std::string out;
    FILE* pipe = popen((std::string(MARLO_EXE) + " --help 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    // Appends by count, because fread leaves no terminator in the buffer.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

// A README that cannot be opened yields an empty string, caught by the test's ASSERT.
std::string readme() {
    std::ifstream in(std::string(MARLO_ASSET_DIR) + "/../README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "P photo": the key's letter in capitals, then what it does.
std::regex namedKey(const std::string& key) {
    // Key "p" becomes "\bP [a-z]", which finds "P photo" but not the end of a longer word. Only
    // the key's first character is used.
    return std::regex("\\b" +
                      std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))) +
                      " [a-z]");
}

// Both the README and --help name every key the main screen and the layout mode answer, and the
// keys that move about the screens without a mouse.
TEST(KeysListedTest, TheReadmeAndTheHelpNameEveryKey) {
    marlo::test::MainScreenRun run;
    auto* keys = run.ctx().scene().findOf<platform::ButtonShortcuts>();
    ASSERT_NE(keys, nullptr);
    const std::string help = helpText(), guide = readme();
    ASSERT_FALSE(help.empty());
    ASSERT_FALSE(guide.empty());
    // The layout mode's key is added by hand, as it is not taken from the shortcut list.
    std::vector<std::string> letters = {LayoutKeys::NEXT_KEY};
    for (const auto& shortcut : keys->shortcuts)
        letters.push_back(shortcut.key);
    for (const std::string& letter : letters) {
        EXPECT_TRUE(std::regex_search(help, namedKey(letter))) << letter << " in --help";
        EXPECT_TRUE(std::regex_search(guide, namedKey(letter))) << letter << " in the README";
    }
    // Matched as plain text, so spelling and capitals must agree.
    for (const char* name : {"Tab", "Shift+Tab", "Enter", "Space", "Escape", "Ctrl+A", "Page Up", "Page Down",
                             "wheel", "Shift with the arrow keys"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name << " in --help";
        EXPECT_NE(guide.find(name), std::string::npos) << name << " in the README";
    }
}

}  // namespace
