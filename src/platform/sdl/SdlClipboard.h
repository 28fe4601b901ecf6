#pragma once
#include "platform/sdk/Clipboard.h"

namespace platform {

// The desktop's clipboard through SDL (video must be started). Offscreen, SDL keeps the text
// for the process itself.
class SdlClipboard : public sdk::Clipboard {
public:
    void setText(const std::string& text) override;
    std::string text() const override;
};

}  // namespace platform
