#include "platform/sdl/RendererChoice.h"

#include <SDL.h>
#include <poll.h>
#include <sys/wait.h>

#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/sdl/RendererAnswerFile.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

namespace {

// Driver renderers that run on the CPU, as their names say (lower case).
constexpr std::array<std::string_view, 8> SOFTWARE = {
    "llvmpipe",    "softpipe",      "swrast", "software rasterizer", "swiftshader", "microsoft basic render",
    "gdi generic", "apple software"};

constexpr unsigned GL_RENDERER_NAME = 0x1F01;  // GL_RENDERER
constexpr int PROBE_TIMEOUT_MS = 5000;

SDL_Renderer* accelerated(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
}

#ifdef __EMSCRIPTEN__
// clang-format off
// In a page the driver is the browser's: a WebGL context of its own, on a canvas never shown,
// names it (a browser without a GPU rasterises WebGL on the CPU too). The game's canvas keeps the
// first kind of context it is given, so the answer must come before the renderer is made.
EM_JS(char*, page_renderer_name, (), {
    let name = "";
    try {
        const gl = document.createElement('canvas').getContext('webgl');
        if (gl) {
            const info = gl.getExtension('WEBGL_debug_renderer_info');
            name = String(gl.getParameter(info ? info.UNMASKED_RENDERER_WEBGL : gl.RENDERER));
            const lose = gl.getExtension('WEBGL_lose_context');
            if (lose) lose.loseContext();
        }
    } catch (e) {
        name = "";
    }
    const size = lengthBytesUTF8(name) + 1;
    const out = _malloc(size);
    stringToUTF8(name, out, size);
    return out;
});
// clang-format on
#endif

}  // namespace

bool RendererChoice::isSoftwareRasteriser(std::string_view rendererName) {
    std::string name(rendererName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::any_of(SOFTWARE.begin(), SOFTWARE.end(),
                       [&](std::string_view s) { return name.find(s) != std::string::npos; });
}

std::string RendererChoice::driverName(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return "";
    return glRendererName();
}

// Of the GL context current on this thread.
std::string RendererChoice::glRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

RendererChoice::~RendererChoice() {
    // A start that failed before asking leaves no child behind.
    if (pipe_ >= 0) probeAnswer();
}

void RendererChoice::startProbe(const std::filesystem::path& answerFile) {
#ifdef __EMSCRIPTEN__
    (void)answerFile;
    char* name = page_renderer_name();
    heard_ = name;
    std::free(name);
#else
    answerFile_ = answerFile;
    if (!answerFile_.empty()) {
        identity_ = RendererAnswerFile::currentIdentity();
        kept_ = RendererAnswerFile(answerFile_).read(identity_);
    }
    int fds[2];
    if (pipe(fds) != 0) return;
    child_ = fork();
    if (child_ == 0) {
        close(fds[0]);
        answerProbe(fds[1]);
    }
    close(fds[1]);
    if (child_ < 0) {
        close(fds[0]);
        return;
    }
    pipe_ = fds[0];
#endif
}

// In the child: the driver's name on the pipe, then out without running any of the parent's
// exit handlers. A bare GL context names the same driver as the renderer's would, without the
// shaders a renderer compiles first.
void RendererChoice::answerProbe(int fd) {
    std::string name;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        if (window && SDL_GL_CreateContext(window)) name = glRendererName();
    }
    ssize_t written = write(fd, name.data(), name.size());
    _exit(written == static_cast<ssize_t>(name.size()) ? 0 : 1);
}

// Reads what the child has written; true once it is done (the pipe closed, or a wait that
// blocks ran out: a driver that hangs the child must not hang the game).
bool RendererChoice::drain(int waitMs) {
    pollfd wait{pipe_, POLLIN, 0};
    char buffer[256];
    for (;;) {
        int ready = poll(&wait, 1, waitMs);
        if (ready == 0) return waitMs > 0;
        ssize_t n = ready > 0 ? read(pipe_, buffer, sizeof buffer) : -1;
        if (n <= 0) return true;
        heard_.append(buffer, static_cast<size_t>(n));
    }
}

// The child is reaped and its answer kept for the next start when it differs from the kept one.
void RendererChoice::endProbe() {
    close(pipe_);
    pipe_ = -1;
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
    if (!answerFile_.empty() && kept_ != heard_) RendererAnswerFile(answerFile_).write(identity_, heard_);
}

std::string RendererChoice::probeAnswer() {
    if (pipe_ < 0) return heard_;
    drain(PROBE_TIMEOUT_MS);
    endProbe();
    return heard_;
}

void RendererChoice::collect() {
    if (pipe_ >= 0 && drain(0)) endProbe();
}

SDL_Renderer* RendererChoice::create(SDL_Window* window) {
    vsync_ = false;
    // Without an answer the accelerated renderer is tried and asked itself.
    std::string answer = kept_ ? *kept_ : probeAnswer();
    SDL_Renderer* renderer = isSoftwareRasteriser(answer) ? nullptr : accelerated(window);
    if (renderer && isSoftwareRasteriser(driverName(renderer))) {
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer) {
        vsync_ = SDL_RenderSetVSync(renderer, 1) == 0;
        return renderer;
    }
    // The window's own framebuffer, not one emulated on the graphics driver.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

}  // namespace platform
