#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/KeptAnswer.h"
#include "platform/sdl/FontLocator.h"

namespace platform {

// The faces fontconfig found at an earlier start, kept in the data folder: asking fontconfig
// reads its whole configuration and font caches, a tenth of a headless start. The faces come back
// while fontconfig's setup is as it was (its variables, the configuration, cache and font
// folders) and each font file has the size and time it had.
class FontAnswerFile {
public:
    static constexpr const char* FILE_NAME = "font-answer.txt";

    explicit FontAnswerFile(std::filesystem::path file) : kept_(std::move(file), VERSION) {}

    std::optional<FontLocator::Found> read(const std::string& identity) const;
    // Best effort, like any kept answer; faces whose file names cannot be kept are not.
    void write(const std::string& identity, const FontLocator::Found& found) const;

    // What fontconfig's answer depends on besides the font files themselves.
    static std::string currentIdentity();

private:
    static constexpr const char* VERSION = "marlo font answer 1";
    KeptAnswer kept_;
};

}  // namespace platform
