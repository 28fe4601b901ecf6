#pragma once
#include "platform/core/Context.h"

// One quiet game context for a fuzzer's whole run: no window, no data folder, no log kept.
platform::Context& fuzzContext();
