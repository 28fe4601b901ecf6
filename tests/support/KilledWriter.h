#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/store/PreferenceValue.h"

namespace marlo::test {

// A game killed right after its last commit: a child process writes the values into the
// preference file and ends without closing it, so they are only in the file's journal.
// False when the child did not get that far.
bool writeAndDie(const std::filesystem::path& file,
                 const std::map<std::string, platform::PreferenceValue>& values);

}  // namespace marlo::test
