/*
 * Encodes a surface as PNG by giving SDL_image a stream whose callbacks append to the caller's
 * vector. The stream holds only the vector's address, so the vector must stay in place until the
 * save returns. Failures before the clear leave the vector's old contents; a failed save may leave
 * partial output.
 */
#include "platform/sdl/PngMemoryWriter.h"

#include <SDL.h>

#include "platform/sdl/ImageLibrary.h"

namespace platform {

namespace {

std::vector<uint8_t>& bytesOf(SDL_RWops* rw) {
    return *static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
}

size_t read(SDL_RWops*, void*, size_t, size_t) {
    return 0;
}

// Returns items, not bytes, as SDL expects: size 4 and count 3 append 12 bytes and return 3.
size_t write(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    const auto* p = static_cast<const uint8_t*>(data);
    bytesOf(rw).insert(bytesOf(rw).end(), p, p + size * count);
    return count;
}

// The encoder only ever appends; it may ask where it is.
Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
    // A zero offset from the current position or the end both mean the vector's size.
    if (offset != 0 || whence == RW_SEEK_SET) return -1;
    return static_cast<Sint64>(bytesOf(rw).size());
}

Sint64 size(SDL_RWops* rw) {
    return static_cast<Sint64>(bytesOf(rw).size());
}

// Frees the stream alone; the bytes stay with the caller.
int close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool PngMemoryWriter::encode(SDL_Surface* surface, std::vector<uint8_t>& png, std::string& error) {
    const ImageLibrary* image = ImageLibrary::load();
    if (!image) {
        error = "cannot load SDL_image to encode the picture";
        return false;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    png.clear();
    rw->hidden.unknown.data1 = &png;
    rw->read = read;
    rw->write = write;
    rw->seek = seek;
    rw->size = size;
    rw->close = close;
    rw->type = SDL_RWOPS_UNKNOWN;
    // freedst = 1: the writer closes (and frees) the stream.
    if (image->savePngTo(surface, rw, 1) != 0) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    return true;
}

}  // namespace platform
