#pragma once

namespace Brell {

// The platform this build targets, fixed at build time.
class Platform {
public:
    static constexpr bool isAndroid() {
#if defined(__ANDROID__)
        return true;
#else
        return false;
#endif
    }
    static constexpr bool isIos() {
#if defined(__APPLE__) && defined(MARLO_IOS)
        return true;
#else
        return false;
#endif
    }
    static constexpr bool isPc() {
        return !isAndroid() && !isIos();
    }
};

}  // namespace Brell
