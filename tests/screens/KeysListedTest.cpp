#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/ui/ButtonShortcuts.h"
#include "screens/MainScreenRun.h"

namespace {

std::string helpText() {
    std::string out;
    FILE* pipe = popen((std::string(MARLO_EXE) + " --help 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    pclose(pipe);
    return out;
}

std::string readme() {
    std::ifstream in(std::string(MARLO_ASSET_DIR) + "/../README.md");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both the README and --help name every key the main screen answers ("P photo"), and the keys
// that move about the screens without a mouse.
TEST(KeysListedTest, TheReadmeAndTheHelpNameEveryKey) {
    marlo::test::MainScreenRun run;
    auto* keys = run.ctx().scene().findOf<platform::ButtonShortcuts>();
    ASSERT_NE(keys, nullptr);
    const std::string help = helpText(), guide = readme();
    ASSERT_FALSE(help.empty());
    ASSERT_FALSE(guide.empty());
    for (const auto& shortcut : keys->shortcuts) {
        std::string letter(1, static_cast<char>(std::toupper(static_cast<unsigned char>(shortcut.key[0]))));
        std::regex named("\\b" + letter + " [a-z]");
        EXPECT_TRUE(std::regex_search(help, named)) << letter << " in --help";
        EXPECT_TRUE(std::regex_search(guide, named)) << letter << " in the README";
    }
    for (const char* name :
         {"Tab", "Shift+Tab", "Enter", "Space", "Escape", "Ctrl+A", "Page Up", "Page Down", "wheel"}) {
        EXPECT_NE(help.find(name), std::string::npos) << name << " in --help";
        EXPECT_NE(guide.find(name), std::string::npos) << name << " in the README";
    }
}

}  // namespace
