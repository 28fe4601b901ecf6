/*
 * Turns event texts into ticker messages: onNetFEventReceived asks tickerMessage for one and sends
 * it to the ticker in the shared state, or drops the event when no rule fits.
 */
#include "services/ad/NetFWrapper.h"

#include <array>
#include <utility>

#include "core/GameUtil.h"
#include "platform/core/Context.h"

namespace BrellAD {

NetFWrapper::State& NetFWrapper::state() {
    return platform::Context::current().statics<State>();
}

void NetFWrapper::onNetFEventReceived(const std::string& ev) {
    if (auto message = tickerMessage(ev)) state().ticker(*message);
}

std::optional<std::string> NetFWrapper::tickerMessage(const std::string& ev) {
    static constexpr std::array<std::pair<const char*, const char*>, 4> RULES{{
        {"REWARDAPPROVEDINFO", "リワード表示成功!"},
        {"LOADEDREWARDED", "LOADEDREWARDED"},
        {"LOADREWARDEDFAILED", "LOADREWARDEDFAILED"},
        {"HIDDENREWARDED", "HIDDENREWARDED"},
    }};
    // A rule matches anywhere in the text, case included, and the order decides when several would
    // fit.
    for (const auto& [contains, message] : RULES) {
        if (ev.find(contains) == std::string::npos) continue;
        // Compares pointers, not text, so it holds for the first entry alone.
        if (contains == RULES[0].first) GameUtil::info("リワード表示成功");
        return message;
    }
    return std::nullopt;
}

}  // namespace BrellAD
