#pragma once
#include <string>
#include <vector>

#include "platform/core/Component.h"

// Puts the localised text of `string_key` on the text label of its object when the scene starts.
class TextStringReplacer : public platform::Component {
public:
    std::string string_key;
    std::vector<std::string> replace_args;

    void start() override;
};
