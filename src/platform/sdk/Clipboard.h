#pragma once
#include <string>

namespace platform::sdk {

// The system's clipboard for text.
class Clipboard {
public:
    virtual ~Clipboard() = default;

    virtual void setText(const std::string& text) = 0;
    // Empty when the clipboard holds no text.
    virtual std::string text() const = 0;
};

}  // namespace platform::sdk
