// The command line: the input is an argument vector split at NUL bytes. Parsing gives options
// within their bounds, or an error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/time/DeviceClock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"marlo"};
    std::string arg;
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += static_cast<char>(data[i]);
        }
    }
    args.push_back(arg);
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    std::string error;
    auto cl = marlo::CommandLine::parse(static_cast<int>(argv.size()), argv.data(), error);
    if (!cl) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    if (cl->fps < 1 || cl->fps > 1000) __builtin_trap();
    if (cl->nowTicks && (*cl->nowTicks < 0 || *cl->nowTicks > platform::DeviceClock::MAX_TICKS))
        __builtin_trap();
    if (cl->dataDir && cl->dataDir->empty()) __builtin_trap();
    return 0;
}
