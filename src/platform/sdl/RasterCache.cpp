#include "platform/sdl/RasterCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/core/BoundedFile.h"
#include "platform/core/KeptAnswer.h"
#include "platform/core/OwnedFd.h"
#include "platform/sdl/ImageLibrary.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* VERSION = "marlo sprite raster 1";
constexpr const char* SUFFIX = ".raster";
// No sprite's SVG comes near this; a bigger file is rasterised every time.
constexpr std::size_t MAX_SVG_BYTES = 4 << 20;
constexpr int MAX_SIDE = 16384;
// "16384 16384\n" and then some.
constexpr size_t MAX_SIZE_LINE = 24;
constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325ull, FNV_PRIME = 0x100000001b3ull;

std::string hex(uint64_t value) {
    char text[17];
    auto end = std::to_chars(text, text + 16, value, 16).ptr;
    return std::string(16 - static_cast<size_t>(end - text), '0') + std::string(text, end);
}

// Exactly size bytes at offset, or false.
bool readAt(int fd, void* into, size_t size, size_t offset) {
    auto* bytes = static_cast<char*>(into);
    while (size > 0) {
        ssize_t n = ::pread(fd, bytes, size, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        offset += static_cast<size_t>(n);
        size -= static_cast<size_t>(n);
    }
    return true;
}

// "W H\n" at the start of text, the picture's own size (the rasteriser keeps the SVG's aspect).
bool readSize(std::string_view text, int& width, int& height, size_t& used) {
    const char* end = text.data() + text.size();
    auto w = std::from_chars(text.data(), end, width);
    if (w.ec != std::errc() || w.ptr == end || *w.ptr != ' ') return false;
    auto h = std::from_chars(w.ptr + 1, end, height);
    if (h.ec != std::errc() || h.ptr == end || *h.ptr != '\n') return false;
    used = static_cast<size_t>(h.ptr + 1 - text.data());
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE;
}

// The SDL_image a rasterising would load, by its file beside SDL's own (the loader finds both in
// one system folder): a start that reads every sprite back never loads it.
std::string imageLibraryStamp() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&SDL_Init), &info) == 0 || !info.dli_fname) return "unknown";
    return KeptAnswer::stamp(fs::path(info.dli_fname).parent_path() / ImageLibrary::FILE);
}

}  // namespace

RasterCache::RasterCache(fs::path folder, Program program, uintmax_t budgetBytes)
    : folder_(std::move(folder)), program_(std::move(program)), budget_(budgetBytes) {}

std::string RasterCache::currentProgram() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return "SDL_image " + std::to_string(SDL_IMAGE_MAJOR_VERSION) + "." +
           std::to_string(SDL_IMAGE_MINOR_VERSION) + "." + std::to_string(SDL_IMAGE_PATCHLEVEL) + "=" +
           imageLibraryStamp() + "; " + (ec ? "unknown" : exe.string() + "=" + KeptAnswer::stamp(exe));
}

SDL_Surface* RasterCache::get(const std::string& file, int width, int height, const Rasterise& rasterise) {
    auto svg = BoundedFile::read(file, MAX_SVG_BYTES, BoundedFile::Links::Follow).bytes;
    if (!svg) return rasterise();
    Entry entry = entryOf(file, *svg, width, height);
    if (SDL_Surface* kept = read(entry, budget_)) {
        // Recently used: the last to be pruned.
        std::error_code ec;
        fs::last_write_time(entry.path, fs::file_time_type::clock::now(), ec);
        return kept;
    }
    SDL_Surface* made = rasterise();
    if (made && made->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(made, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(made);
        made = converted;
    }
    if (made) {
        std::lock_guard<std::mutex> one(writing_);
        write(entry, made);
    }
    return made;
}

RasterCache::Entry RasterCache::entryOf(const std::string& file, const std::string& svg, int width,
                                        int height) {
    // Asked when first needed: the start has other work before its first picture.
    std::call_once(named_, [this] { programName_ = KeptAnswer::oneLine(program_()); });
    std::string head = std::string(VERSION) + "\n" + programName_ + "\n" + KeptAnswer::oneLine(file) + "\n" +
                       std::to_string(svg.size()) + " " + hex(hash(svg, FNV_OFFSET)) + " " +
                       std::to_string(width) + "x" + std::to_string(height) + "\n";
    return {folder_ / (hex(hash(head, FNV_OFFSET)) + SUFFIX), std::move(head)};
}

// The identity, the picture's size, its RGBA rows, and a checksum of them.
SDL_Surface* RasterCache::read(const Entry& entry, uintmax_t maxBytes) {
    BoundedFile::Read refused;
    size_t total = 0;
    const OwnedFd fd{BoundedFile::open(entry.path, maxBytes, BoundedFile::Links::Refuse, refused, total)};
    if (fd.get() < 0) return nullptr;
    std::string start(std::min(total, entry.head.size() + MAX_SIZE_LINE), '\0');
    if (!readAt(fd.get(), start.data(), start.size(), 0) || start.rfind(entry.head, 0) != 0) return nullptr;
    const std::string_view rest = std::string_view(start).substr(entry.head.size());
    int width = 0, height = 0;
    size_t used = 0;
    if (!readSize(rest, width, height, used)) return nullptr;
    const size_t row = static_cast<size_t>(width) * 4, size = row * static_cast<size_t>(height);
    const size_t at = entry.head.size() + used;
    if (total != at + size + sizeof(uint64_t)) return nullptr;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) return nullptr;
    // Straight into the surface, whose rows of four bytes a pixel lie end to end.
    uint64_t sum = 0;
    const bool whole = static_cast<size_t>(picture->pitch) == row &&
                       readAt(fd.get(), picture->pixels, size, at) &&
                       readAt(fd.get(), &sum, sizeof sum, at + size);
    if (whole && sum == checksum(rest.substr(0, used), {static_cast<const char*>(picture->pixels), size}))
        return picture;
    SDL_FreeSurface(picture);
    return nullptr;
}

// Best effort: a folder that cannot be written only costs the next start the rasterising. The
// bytes go to a file beside and are renamed into place, so a reader never sees half a picture;
// one killed before the rename leaves a stray file that the next write of that picture replaces.
void RasterCache::write(const Entry& entry, SDL_Surface* picture) {
    const size_t row = static_cast<size_t>(picture->w) * 4;
    std::string pixels;
    pixels.reserve(row * static_cast<size_t>(picture->h));
    for (int y = 0; y < picture->h; ++y)
        pixels.append(static_cast<const char*>(picture->pixels) + static_cast<ptrdiff_t>(y) * picture->pitch,
                      row);
    const std::string size = std::to_string(picture->w) + " " + std::to_string(picture->h) + "\n";
    const uint64_t sum = checksum(size, pixels);
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path part = entry.path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << entry.head << size << pixels;
        out.write(reinterpret_cast<const char*>(&sum), sizeof sum);
        if (!out) {
            out.close();
            fs::remove(part, ec);
            return;
        }
    }
    fs::rename(part, entry.path, ec);
    if (ec) {
        fs::remove(part, ec);
        return;
    }
    // The folder is counted once a run, then kept count of: a start that rasterises everything
    // must not list it again for each picture.
    const uintmax_t written = entry.head.size() + size.size() + pixels.size() + sizeof sum;
    if (kept_ && *kept_ + written <= budget_)
        *kept_ += written;
    else
        prune(entry.path);
}

// Over the budget, least recently used first, until a quarter of it is free (so the next few
// pictures fit without another count); the picture just kept stays.
void RasterCache::prune(const fs::path& kept) {
    struct Kept {
        fs::path path;
        fs::file_time_type used;
        uintmax_t size;
    };
    std::vector<Kept> files;
    uintmax_t total = 0;
    std::error_code ec;
    for (const auto& item : fs::directory_iterator(folder_, ec)) {
        if (!item.is_regular_file(ec)) continue;
        Kept k{item.path(), item.last_write_time(ec), item.file_size(ec)};
        if (ec) continue;
        total += k.size;
        files.push_back(std::move(k));
    }
    std::sort(files.begin(), files.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
    const uintmax_t target = total > budget_ ? budget_ / 4 * 3 : total;
    for (const Kept& k : files) {
        if (total <= target) break;
        if (k.path == kept) continue;
        if (fs::remove(k.path, ec)) total -= k.size;
    }
    kept_ = total;
}

// Of the size line too: a picture of the same bytes in another shape is no picture of ours.
uint64_t RasterCache::checksum(std::string_view size, std::string_view pixels) {
    return hash(pixels, hash(size, FNV_OFFSET));
}

// FNV-1a over eight bytes at a time: a few megabytes of pixels in well under a millisecond.
uint64_t RasterCache::hash(std::string_view bytes, uint64_t seed) {
    uint64_t h = seed;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= bytes.size(); i += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        h = (h ^ word) * FNV_PRIME;
    }
    for (; i < bytes.size(); ++i)
        h = (h ^ static_cast<unsigned char>(bytes[i])) * FNV_PRIME;
    return h ^ bytes.size();
}

}  // namespace platform
