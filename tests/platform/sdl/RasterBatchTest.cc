#include "platform/sdl/RasterBatch.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SurfaceRows.h"
#include "platform/sdl/RasterCache.h"
#include "platform/sdl/SvgRasteriser.h"

namespace {

namespace fs = std::filesystem;
using platform::RasterBatch;

class RasterBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (int i = 0; i < 6; ++i) {
            std::ofstream(svg(i)) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                  << R"(<circle cx="20" cy="20" r=")" << 8 + 2 * i
                                  << R"(" fill="#a8e6cf" fill-opacity="0.75"/></svg>)";
        }
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string svg(int i) const { return (dir / ("sprite" + std::to_string(i) + ".svg")).string(); }

    const fs::path dir =
        fs::temp_directory_path() / ("marlo-raster-batch-test-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// Made on several threads, each sprite is the rasteriser's picture, kept once however often it is
// listed; a missing file, or a sprite never listed, is tried when it is taken.
TEST_F(RasterBatchTest, EachSpriteIsTheRasterisersPictureMadeOnce) {
    platform::RasterCache kept(dir / "cache", [] { return std::string("program 1"); });
    RasterBatch batch(&kept);
    std::vector<RasterBatch::Sprite> sprites;
    for (int i = 0; i < 6; ++i)
        sprites.push_back({svg(i), 30 + i, 30 + i});
    sprites.push_back({svg(2), 32, 32});
    sprites.push_back({(dir / "missing.svg").string(), 20, 20});
    batch.make(sprites);
    size_t files = 0;
    for (const auto& item : fs::directory_iterator(dir / "cache"))
        files += item.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 6u) << "one picture kept for each sprite, none for the missing file";
    // The last is left for the batch to free.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(surfaceRows(batch.take(svg(i), 30 + i, 30 + i)),
                  surfaceRows(platform::SvgRasteriser::rasterise(svg(i), 30 + i, 30 + i)))
            << i;
    EXPECT_EQ(batch.take((dir / "missing.svg").string(), 20, 20), nullptr);
    EXPECT_EQ(surfaceRows(batch.take(svg(0), 12, 12)),
              surfaceRows(platform::SvgRasteriser::rasterise(svg(0), 12, 12)));
    // Taken twice, the second is made again (the first was the caller's).
    EXPECT_EQ(surfaceRows(batch.take(svg(1), 31, 31)),
              surfaceRows(platform::SvgRasteriser::rasterise(svg(1), 31, 31)));
}

}  // namespace
