/*
 * Keeps the adapter's account and stored callback in the current context.
 */
#include "services/ad/NetDWrapper.h"

#include "platform/core/Context.h"

namespace BrellAD {

NetDWrapper::State& NetDWrapper::state() {
    return platform::Context::current().statics<State>();
}

}  // namespace BrellAD
