#include "platform/sdl/RasterBatch.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/sdl/SvgRasteriser.h"

namespace platform {

#ifndef __EMSCRIPTEN__
namespace {
// The machine is shared with the rest of the desktop; a few threads take most of the gain.
constexpr unsigned MAX_THREADS = 4;
}  // namespace
#endif

std::string RasterBatch::key(const std::string& file, int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height) + "|" + file;
}

void RasterBatch::make(const std::vector<Sprite>& sprites) {
#ifndef __EMSCRIPTEN__
    std::vector<const Sprite*> todo;
    std::vector<std::string> keys;
    for (const Sprite& s : sprites) {
        std::string k = key(s.file, s.width, s.height);
        if (made_.count(k) || std::find(keys.begin(), keys.end(), k) != keys.end()) continue;
        keys.push_back(std::move(k));
        todo.push_back(&s);
    }
    // The largest first, so that no thread is left with one at the end.
    std::vector<size_t> order(todo.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return int64_t{todo[a]->width} * todo[a]->height > int64_t{todo[b]->width} * todo[b]->height;
    });
    std::vector<SDL_Surface*> pictures(todo.size(), nullptr);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < order.size();) {
            const Sprite& s = *todo[order[i]];
            pictures[order[i]] = SvgRasteriser::rasterise(s.file, s.width, s.height, kept_);
        }
    };
    const unsigned threads = std::min<unsigned>(
        {MAX_THREADS, std::max(1u, std::thread::hardware_concurrency()), static_cast<unsigned>(todo.size())});
    // SDL's own threads: SDL frees what it keeps for a thread (its error text) only for those.
    auto run = [](void* job) {
        (*static_cast<decltype(work)*>(job))();
        return 0;
    };
    std::vector<SDL_Thread*> helpers;
    for (unsigned t = 1; t < threads; ++t)
        if (SDL_Thread* helper = SDL_CreateThread(run, "rasterise", &work)) helpers.push_back(helper);
    work();
    for (SDL_Thread* helper : helpers)
        SDL_WaitThread(helper, nullptr);
    for (size_t i = 0; i < todo.size(); ++i)
        if (pictures[i]) made_.emplace(keys[i], pictures[i]);
#else
    (void)sprites;
#endif
}

SDL_Surface* RasterBatch::take(const std::string& file, int width, int height) {
    auto it = made_.find(key(file, width, height));
    if (it == made_.end()) return SvgRasteriser::rasterise(file, width, height, kept_);
    SDL_Surface* picture = it->second;
    made_.erase(it);
    return picture;
}

void RasterBatch::clear() {
    for (auto& [k, picture] : made_)
        SDL_FreeSurface(picture);
    made_.clear();
}

}  // namespace platform
