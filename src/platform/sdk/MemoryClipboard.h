#pragma once
#include "platform/sdk/Clipboard.h"

namespace platform::sdk {

// A clipboard of the process alone, for runs with no system under them.
class MemoryClipboard : public Clipboard {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace platform::sdk
