#include "app/StateDump.h"

#include "platform/core/Context.h"

namespace marlo {

nlohmann::json StateDump::build(platform::Context& ctx) {
    nlohmann::json out;
    out["time"] = ctx.time().time();
    out["frame"] = ctx.time().frameCount();
    return out;
}

}  // namespace marlo
