/*
 * Keeps the adapter's accounts for the four formats in the current context.
 */
#include "services/ad/NetEWrapper.h"

#include "platform/core/Context.h"

namespace BrellAD {

NetEWrapper::State& NetEWrapper::state() {
    return platform::Context::current().statics<State>();
}

}  // namespace BrellAD
