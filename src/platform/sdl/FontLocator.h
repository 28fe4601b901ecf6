#pragma once
#include <optional>
#include <string>

namespace platform {

// Finds a font that covers Japanese through fontconfig, preferring a rounded sans.
class FontLocator {
public:
    struct Face {
        std::string file;
        int index = 0;  // face inside a collection file
    };
    struct Found {
        std::string family;
        Face regular;
        std::optional<Face> bold;  // none: bold is synthesised from the regular face
    };

    static std::optional<Found> find();
};

}  // namespace platform
