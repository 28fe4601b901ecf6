#pragma once
#include <string>

#include "platform/sdk/ShareSheet.h"

namespace platform::web {

// Sharing from the page: the browser's share sheet with the picture as a file where it takes
// files (phones); elsewhere the picture is downloaded and the message with the link goes on the
// clipboard, as on the desktop.
class WebShareSheet : public sdk::ShareSheet {
public:
    // The downloaded picture's name, "<fileName>.png".
    explicit WebShareSheet(std::string fileName) : fileName_(std::move(fileName)) {}

    Outcome share(const std::string& message, const std::string& url,
                  const std::filesystem::path& imagePath) override;

private:
    std::string fileName_;
};

}  // namespace platform::web
