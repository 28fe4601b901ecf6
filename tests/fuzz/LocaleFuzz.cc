// A locale name from the environment: always one of the engine's language names.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/device/SystemLanguage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string locale(reinterpret_cast<const char*>(data), size);
    const std::string name = platform::SystemLanguage::fromLocale(locale);
    if (name.empty() || name != platform::SystemLanguage::fromLocale(locale)) __builtin_trap();
    return 0;
}
