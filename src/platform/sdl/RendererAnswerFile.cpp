#include "platform/sdl/RendererAnswerFile.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

#include "platform/core/AtomicFile.h"
#include "platform/core/BoundedFile.h"

namespace platform {

namespace {

constexpr std::size_t MAX_BYTES = 4096;
constexpr const char* VERSION = "marlo renderer probe 1";

// Variables that pick the display or the GL driver.
constexpr const char* DRIVER_VARIABLES[] = {"DISPLAY",
                                            "WAYLAND_DISPLAY",
                                            "LIBGL_ALWAYS_SOFTWARE",
                                            "GALLIUM_DRIVER",
                                            "MESA_LOADER_DRIVER_OVERRIDE",
                                            "__GLX_VENDOR_LIBRARY_NAME"};

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

}  // namespace

std::string RendererAnswerFile::currentIdentity() {
    std::string identity;
    for (const char* name : DRIVER_VARIABLES) {
        const char* value = std::getenv(name);
        identity += std::string(name) + "=" + (value ? value : "") + ";";
    }
    std::set<std::string> devices;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        devices.insert(entry.path().filename().string());
    for (const std::string& device : devices)
        identity += device + ",";
    return oneLine(identity);
}

std::optional<std::string> RendererAnswerFile::read(const std::string& identity) const {
    // A pipe in its place would hold the start for ever; anything but a small regular file is no answer.
    const std::string text =
        BoundedFile::read(file_, MAX_BYTES, BoundedFile::Links::Refuse).bytes.value_or("");
    const std::string head = std::string(VERSION) + "\n" + oneLine(identity) + "\n";
    if (text.rfind(head, 0) != 0 || text.size() < head.size() + 1 || text.back() != '\n') return std::nullopt;
    std::string answer = text.substr(head.size(), text.size() - head.size() - 1);
    if (answer.find('\n') != std::string::npos) return std::nullopt;
    return answer;
}

void RendererAnswerFile::write(const std::string& identity, const std::string& answer) const {
    try {
        AtomicFile::write(file_,
                          std::string(VERSION) + "\n" + oneLine(identity) + "\n" + oneLine(answer) + "\n");
    } catch (const std::filesystem::filesystem_error&) {
        // Asked again at the next start.
    }
}

}  // namespace platform
