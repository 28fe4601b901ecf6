#pragma once
#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

// Which SDL renderer draws the window. An accelerated renderer on a graphics driver that
// rasterises on the CPU (no GPU: a virtual machine, a remote desktop) costs several times the
// memory and CPU of SDL's own software renderer, so there the software one is used; on a real
// GPU it presents with vsync when the driver offers it.
//
// Which driver the accelerated renderer gets is asked in a child process started before SDL
// (startProbe), so this process never loads a CPU rasteriser's libraries only to drop them.
// Its answer is kept in a file: a later start on the same display and devices takes the kept
// answer at once, and the probe, still asked, corrects the file for the start after. In a web
// page the browser's own WebGL is asked instead, at once.
class RendererChoice {
public:
    // By the name the graphics driver gives its renderer (OpenGL's GL_RENDERER string).
    static bool isSoftwareRasteriser(std::string_view rendererName);

    RendererChoice() = default;
    ~RendererChoice();
    RendererChoice(const RendererChoice&) = delete;
    RendererChoice& operator=(const RendererChoice&) = delete;

    // Starts asking; call before SDL starts in this process. With a file, an answer kept there
    // by an earlier start is used instead of waiting, and the file gets the probe's answer.
    void startProbe(const std::filesystem::path& answerFile = {});
    // Takes the probe's answer if it has come, without waiting (once a frame).
    void collect();
    // The renderer for the window, once the probe has answered (empty when it could not).
    SDL_Renderer* create(SDL_Window* window);
    // Presents wait for the display.
    bool vsync() const { return vsync_; }

private:
    // GL_RENDERER of the renderer's context; empty for a renderer not on OpenGL.
    static std::string driverName(SDL_Renderer* renderer);
    static std::string glRendererName();
    static void answerProbe(int fd);
    std::string probeAnswer();
    bool drain(int waitMs);
    void endProbe();

    pid_t child_ = -1;
    int pipe_ = -1;
    std::string heard_;  // what the probe has said so far
    std::filesystem::path answerFile_;
    std::string identity_;
    std::optional<std::string> kept_;  // the answer of an earlier start
    bool vsync_ = false;
};

}  // namespace platform
