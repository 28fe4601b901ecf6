#pragma once
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Surface;

namespace platform {

class RasterCache;

// The sprites a paint is about to draw, rasterised (or read back from the cache) on a few threads
// at once before it draws them one by one: a first frame with nothing made yet would otherwise
// make each in turn, the background alone for longer than the rest of the frame.
class RasterBatch {
public:
    struct Sprite {
        std::string file;
        int width, height;
    };

    explicit RasterBatch(RasterCache* kept) : kept_(kept) {}
    ~RasterBatch() { clear(); }
    RasterBatch(const RasterBatch&) = delete;
    RasterBatch& operator=(const RasterBatch&) = delete;

    // Makes each sprite (once, however often it is listed). In a page, which has no threads,
    // nothing: take() makes each then.
    void make(const std::vector<Sprite>& sprites);
    // The picture of the sprite, the caller's to free: the one made ahead, or one made now.
    SDL_Surface* take(const std::string& file, int width, int height);
    // Frees what was made and not taken.
    void clear();
    static std::string key(const std::string& file, int width, int height);

private:
    RasterCache* kept_;
    std::unordered_map<std::string, SDL_Surface*> made_;
};

}  // namespace platform
