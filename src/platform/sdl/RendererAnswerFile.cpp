/*
 * Builds the one-line identity a kept probe answer is matched against, from environment variables
 * and graphics device names.
 */
#include "platform/sdl/RendererAnswerFile.h"

#include <set>
#include <system_error>

namespace platform {

std::string RendererAnswerFile::currentIdentity() {
    // The variables that pick the display or the GL driver.
    std::string identity =
        KeptAnswer::variables({"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
                               "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME"});
    // Directory order is unspecified; sorting gives the same devices the same text.
    std::set<std::string> devices;
    std::error_code ec;
    // With ec, a missing folder adds no devices instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
        devices.insert(entry.path().filename().string());
    for (const std::string& device : devices)
        identity += device + ",";
    return KeptAnswer::oneLine(identity);
}

}  // namespace platform
