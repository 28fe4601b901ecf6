/*
 * Keeps the adapter's location ids in the current context and fills them from the settings when
 * the state is built.
 */
#include "services/ad/NetBWrapper.h"

#include "core/AppConfig.h"
#include "platform/core/Context.h"

namespace BrellAD {

namespace {
// The two arguments end the settings path, as in ad_accounts, net_b, default_banner, ios_id.
std::string defaultId(const char* kind, const char* platform) {
    return AppConfig::get().textAt({"ad_accounts", "net_b", kind, platform});
}
}  // namespace

NetBWrapper::State::State()
    : IOSLocationID(defaultId("default_banner", "ios_id")),
      AndroidLocationID(defaultId("default_banner", "an_id")),
      IOSInterLocationID(defaultId("default_interstitial", "ios_id")),
      AndroidInterLocationID(defaultId("default_interstitial", "an_id")) {}

NetBWrapper::State& NetBWrapper::state() {
    return platform::Context::current().statics<State>();
}

}  // namespace BrellAD
