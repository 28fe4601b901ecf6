#include "platform/sdl/RasterCache.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "SurfaceRows.h"
#include "platform/sdl/SvgRasteriser.h"

namespace {

namespace fs = std::filesystem;
using platform::RasterCache;

RasterCache::Program named(std::string program) {
    return [program] { return program; };
}

const char* const DISC =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">
  <ellipse cx="50" cy="25" rx="50" ry="25" fill="#ff8040" fill-opacity="0.5"/>
</svg>
)";

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(svg) << DISC;
    }
    void TearDown() override { fs::remove_all(dir); }

    // The picture's rows, counting the rasterisations it took.
    std::vector<uint8_t> get(RasterCache& cache, int width, int height, const fs::path& file) {
        SDL_Surface* picture = cache.get(file.string(), width, height, [&] {
            ++rasterised;
            return platform::SvgRasteriser::rasterise(file.string(), width, height);
        });
        return surfaceRows(picture);
    }
    std::vector<fs::path> kept() const {
        std::vector<fs::path> files;
        for (const auto& item : fs::directory_iterator(folder))
            files.push_back(item.path());
        return files;
    }

    // ctest runs each test in its own process at the same time: one folder each.
    const fs::path dir =
        fs::temp_directory_path() / ("marlo-raster-cache-test-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path folder = dir / RasterCache::FOLDER_NAME;
    const fs::path svg = dir / "disc.svg";
    int rasterised = 0;
};

// A second start reads the picture back, the same bytes the rasteriser gave, without rasterising.
TEST_F(RasterCacheTest, AKeptPictureComesBackWithTheRasterisersBytes) {
    RasterCache first(folder, named("program 1"));
    const std::vector<uint8_t> made = get(first, 64, 32, svg);
    ASSERT_EQ(rasterised, 1);
    RasterCache next(folder, named("program 1"));
    EXPECT_EQ(get(next, 64, 32, svg), made);
    EXPECT_EQ(rasterised, 1) << "read back, not rasterised";
    EXPECT_EQ(made, surfaceRows(platform::SvgRasteriser::rasterise(svg.string(), 64, 32)));
    EXPECT_EQ(kept().size(), 1u);
}

// Whatever the pixels depend on, changed, gives a picture rasterised again, never the old one.
TEST_F(RasterCacheTest, AChangedFileSizeOrProgramIsRasterisedAgain) {
    struct Case {
        const char* what;
        std::function<void(int&, std::string&)> change;
    } cases[] = {
        {"the SVG's colour (same length)",
         [&](int&, std::string&) {
             std::string text = DISC;
             text.replace(text.find("ff8040"), 6, "40ff80");
             std::ofstream(svg, std::ios::trunc) << text;
         }},
        {"another width", [](int& width, std::string&) { width = 80; }},
        {"another program", [](int&, std::string& program) { program = "program 2"; }},
    };
    for (const Case& c : cases) {
        SetUp();
        rasterised = 0;
        int width = 64;
        std::string program = "program 1";
        // A picture no rasteriser makes, so that reading it back would show.
        RasterCache before(folder, named(program));
        SDL_FreeSurface(before.get(svg.string(), width, 32, [] {
            SDL_Surface* mark = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
            SDL_FillRect(mark, nullptr, 0x11223344);
            return mark;
        }));
        c.change(width, program);
        RasterCache after(folder, named(program));
        const std::vector<uint8_t> now = get(after, width, 32, svg);
        EXPECT_EQ(rasterised, 1) << c.what;
        EXPECT_EQ(now, surfaceRows(platform::SvgRasteriser::rasterise(svg.string(), width, 32))) << c.what;
    }
}

// A file cut short, with a flipped byte, of another kind or empty is passed over, and the
// picture rasterised again is kept in its place.
TEST_F(RasterCacheTest, ADamagedFileIsIgnoredAndWrittenAgain) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 100); }},
        {"a pixel's byte flipped", [](std::string& bytes) { bytes[bytes.size() - 200] ^= 0x10; }},
        {"the checksum flipped", [](std::string& bytes) { bytes.back() ^= 0x01; }},
        {"a size that does not fit",
         [](std::string& bytes) { bytes.replace(bytes.rfind("64 32\n"), 6, "32 64\n"); }},
        {"another kind of file", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
    };
    for (const Case& c : cases) {
        SetUp();
        rasterised = 0;
        RasterCache cache(folder, named("program 1"));
        const std::vector<uint8_t> made = get(cache, 64, 32, svg);
        ASSERT_EQ(kept().size(), 1u);
        const fs::path file = kept().front();
        std::string bytes;
        {
            std::ifstream in(file, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.damage(bytes);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_EQ(get(cache, 64, 32, svg), made) << c.what;
        EXPECT_EQ(rasterised, 2) << c.what << ": rasterised again";
        EXPECT_EQ(get(cache, 64, 32, svg), made) << c.what;
        EXPECT_EQ(rasterised, 2) << c.what << ": the file was written again";
    }
}

// Over the budget the least recently used pictures go, however long ago they were made, until a
// quarter of it is free.
TEST_F(RasterCacheTest, TheFolderStaysWithinItsBudgetDroppingTheLeastRecentlyUsed) {
    // Two pictures fit in three quarters of it, three not in the whole.
    const uintmax_t onePicture = 64 * 32 * 4 + 200;
    RasterCache cache(folder, named("program 1"), onePicture * 28 / 10);
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    get(cache, 64, 32, svg);
    const fs::path a = kept().front();
    get(cache, 64, 30, svg);
    for (const fs::path& f : kept())
        fs::last_write_time(f, past);
    get(cache, 64, 32, svg);  // used again: now the most recent
    EXPECT_EQ(rasterised, 2);
    get(cache, 64, 28, svg);
    ASSERT_EQ(kept().size(), 2u);
    EXPECT_TRUE(fs::exists(a)) << "the picture used lately stays";
    get(cache, 64, 32, svg);
    get(cache, 64, 28, svg);
    EXPECT_EQ(rasterised, 3) << "both kept pictures read back";
}

// Nothing to rasterise keeps nothing; a folder that cannot be made still gives the picture.
TEST_F(RasterCacheTest, AFailedRasteriseOrAnUnwritableFolderOnlyCostsTheKeeping) {
    RasterCache cache(folder, named("program 1"));
    EXPECT_TRUE(get(cache, 64, 32, dir / "missing.svg").empty());
    EXPECT_FALSE(fs::exists(folder) && !fs::is_empty(folder));

    std::ofstream(dir / "not-a-folder") << "a file where the folder would be";
    RasterCache blocked(dir / "not-a-folder", named("program 1"));
    rasterised = 0;
    EXPECT_EQ(get(blocked, 64, 32, svg),
              surfaceRows(platform::SvgRasteriser::rasterise(svg.string(), 64, 32)));
    EXPECT_EQ(get(blocked, 64, 32, svg).size(), 64u * 32u * 4u + 1u);
    EXPECT_EQ(rasterised, 2);
}

}  // namespace
