#pragma once
#include <filesystem>
#include <string>

namespace platform::sdk {

// The system's way of handing a text, a link and a picture to other apps. It cannot tell what
// the user did with them.
class ShareSheet {
public:
    // Where the picture went, on systems that keep a copy of it themselves.
    struct Outcome {
        std::filesystem::path keptPicture;  // empty: no copy kept
        bool pictureLost = false;           // a picture was given and could not be kept
        std::string problem;                // why, for the log
    };

    virtual ~ShareSheet() = default;

    // imagePath empty: text and link only.
    virtual Outcome share(const std::string& message, const std::string& url,
                          const std::filesystem::path& imagePath) = 0;
};

}  // namespace platform::sdk
