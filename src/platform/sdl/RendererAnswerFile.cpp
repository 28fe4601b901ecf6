#include "platform/sdl/RendererAnswerFile.h"

#include <cstdlib>
#include <set>
#include <system_error>

namespace platform {

namespace {

// Variables that pick the display or the GL driver.
constexpr const char* DRIVER_VARIABLES[] = {"DISPLAY",
                                            "WAYLAND_DISPLAY",
                                            "LIBGL_ALWAYS_SOFTWARE",
                                            "GALLIUM_DRIVER",
                                            "MESA_LOADER_DRIVER_OVERRIDE",
                                            "__GLX_VENDOR_LIBRARY_NAME"};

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
    return KeptAnswer::oneLine(identity);
}

}  // namespace platform
