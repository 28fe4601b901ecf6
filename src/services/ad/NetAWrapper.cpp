/*
 * Keeps the adapter's state in the current context and marks it ready on request.
 */
#include "services/ad/NetAWrapper.h"

#include "platform/core/Context.h"

namespace BrellAD {

NetAWrapper::State& NetAWrapper::state() {
    return platform::Context::current().statics<State>();
}

void NetAWrapper::initInterstitial() {
    state().is_ready = true;
}

}  // namespace BrellAD
