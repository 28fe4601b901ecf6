// A user-dirs.dirs text: the pictures folder it gives is none or an absolute path.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device/PicturesFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::filesystem::path found = platform::PicturesFolder::fromUserDirs(text, "/home/player");
    if (!found.empty() && !found.is_absolute()) __builtin_trap();
    return 0;
}
