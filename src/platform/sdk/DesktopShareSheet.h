#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sdk/ShareSheet.h"

namespace platform {
class DeviceClock;
}

namespace platform::sdk {

class Clipboard;

// Sharing on a desktop, which has no share sheet: the picture is copied into the user's pictures
// folder under a dated name, and the message with the link goes on the clipboard to be pasted
// wherever the player likes.
class DesktopShareSheet : public ShareSheet {
public:
    // Pictures are named "<namePrefix> 2026-01-31 09.05.00.png" in the device's local time.
    DesktopShareSheet(Clipboard& clipboard, const DeviceClock& clock, std::string namePrefix);

    // Where copies go; empty: the user's pictures folder, looked up at each share.
    std::filesystem::path folder;

    Outcome share(const std::string& message, const std::string& url,
                  const std::filesystem::path& imagePath) override;

    // The picture's file name for a moment of local time (ticks of DeviceClock).
    static std::string datedName(const std::string& prefix, int64_t localTicks, int copy = 1);

private:
    Outcome keepPicture(const std::filesystem::path& imagePath) const;

    Clipboard& clipboard_;
    const DeviceClock& clock_;
    std::string namePrefix_;
};

}  // namespace platform::sdk
