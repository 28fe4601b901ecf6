#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace marlo {

// One line of the driver's output. It is valid JSON whatever bytes the game or the script put in
// it: a text that is not UTF-8 shows U+FFFD where its bad bytes were.
class JsonLine {
public:
    static std::string of(const nlohmann::json& value);
};

}  // namespace marlo
