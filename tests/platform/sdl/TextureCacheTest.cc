#include <gtest/gtest.h>

#include "platform/sdl/TextureCache.h"

namespace {

// Counts rasterisations; a failed one (null) is what a missing file gives.
struct CountingMake {
    int* calls;
    platform::Picture operator()() const {
        ++*calls;
        return {};
    }
};

}  // namespace

TEST(TextureCache, KeepsWhatIsInUseAndFreesWhatWasLeftBehind) {
    platform::TextureCache cache(3);
    int steady = 0, passing = 0;
    for (int frame = 0; frame < 10; ++frame) {
        cache.get("steady", CountingMake{&steady});
        if (frame == 0) cache.get("passing", CountingMake{&passing});
        cache.endFrame();
    }
    EXPECT_EQ(steady, 1);  // a failure is remembered, not retried every frame
    EXPECT_EQ(cache.size(), 1u);
    cache.get("passing", CountingMake{&passing});
    EXPECT_EQ(passing, 2);  // made again once it had been freed
}
