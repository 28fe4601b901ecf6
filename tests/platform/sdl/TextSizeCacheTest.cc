#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/TextSizeCache.h"

namespace {

// A text is measured once while it is in use, and the cache stays bounded however many texts pass.
TEST(TextSizeCache, MeasuresATextOnceAndStaysBounded) {
    platform::TextSizeCache cache;
    int measured = 0;
    auto measure = [&] {
        ++measured;
        return platform::Vector2{12, 30};
    };
    for (int frame = 0; frame < 100; ++frame)
        EXPECT_EQ(cache.get("label", measure), (platform::Vector2{12, 30}));
    EXPECT_EQ(measured, 1);

    for (size_t i = 0; i < 10 * platform::TextSizeCache::LIMIT; ++i) {
        cache.get("passing " + std::to_string(i), measure);
        cache.get("label", measure);
        EXPECT_LE(cache.size(), 2 * platform::TextSizeCache::LIMIT);
    }
    EXPECT_EQ(measured, 1 + 10 * static_cast<int>(platform::TextSizeCache::LIMIT));
}

}  // namespace
