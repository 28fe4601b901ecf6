/*
 * Dumps JSON without indentation; the replace handler keeps bad UTF-8 from throwing.
 */
#include "app/JsonLine.h"

namespace marlo {

std::string JsonLine::of(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace marlo
