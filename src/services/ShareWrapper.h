#pragma once
#include <string>

#include "platform/core/Callback.h"
#include "platform/sdk/ShareSheet.h"

namespace Brell {

// The system's share sheet for a text, a link and a picture.
class ShareWrapper {
public:
    using Outcome = platform::sdk::ShareSheet::Outcome;

    // Text and link only.
    static Outcome share(const std::string& message, const std::string& url,
                         platform::Callback<bool> callback);
    // Opens the sheet and calls back with true at once: the sheet cannot tell whether the player
    // shared. The outcome says where the system kept the picture, where it keeps one.
    static Outcome share(const std::string& message, const std::string& url, const std::string& imagePath,
                         platform::Callback<bool> callback);
};

}  // namespace Brell
