#pragma once
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/Backend.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlWindow.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;

namespace platform {

class Device;
class DrawListPainter;
class EventTranslator;
class FontCache;
class MixerVoices;
class RasterCache;
class WaitingVoices;
class SdlClipboard;

struct SdlBackendOptions {
    // No window: SDL's offscreen video and dummy audio, a 540x960 screen drawn only for screenshots.
    bool offscreen = false;
    // Sound through SDL_mixer. Without it no audio device is opened and voices play nothing. A
    // window opens it once its first frame is shown.
    bool audio = true;
    // Where the window's renderer choice is kept between starts (the data folder's
    // RendererAnswerFile::FILE_NAME); empty: every start waits for the probe.
    std::filesystem::path rendererAnswer;
    // Problems the game carries on through (no sound device, a missing file); stderr when unset.
    std::function<void(const std::string&)> warn;
    // Where the fonts found are kept between starts (the data folder's FontAnswerFile::FILE_NAME);
    // empty: every start asks fontconfig.
    std::filesystem::path fontAnswer;
    // Where rasterised sprites are kept between starts (a folder, the data folder's
    // RasterCache::FOLDER_NAME); empty: every start rasterises them all.
    std::filesystem::path rasterCache;
};

// The desktop backend on SDL2: a 540x960 portrait window (resizable, high-DPI), SVG sprites
// through SDL_image, text through SDL_ttf, sound (when asked for) through SDL_mixer. One at a time per
// process. Throws std::runtime_error when SDL has no video driver or no renderer.
class SdlBackend : public Backend {
public:
    explicit SdlBackend(SdlBackendOptions options = {});
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Drawable pixels, which on a high-DPI screen are more than the window's points.
    Vector2 screenSize() const override;
    Vector2 displaySize() const override;
    void pollEvents(Input& input, AppEvents& events) override;
    // Offscreen, nothing is drawn until a screenshot is asked for.
    bool render(const DrawList& list) override;
    bool screenshot(const DrawList& list, const std::string& path, std::string& error) override;
    bool pngOfRect(const DrawList& list, const Rect& rect, std::vector<uint8_t>& png,
                   std::string& error) override;
    Vector2 measureText(const std::string& text, float fontSize, bool bold) override;
    float textWidth(const std::string& text, float fontSize, bool bold) override;
    bool canDraw(const std::string& text, bool bold) override;

    void playVoice(int voice, const std::string& file, float volume, bool loop) override;
    void setVoiceVolume(int voice, float volume) override;
    void stopVoice(int voice) override;
    void setTextInput(bool on) override;
    void setTextInputArea(const Rect& area) override;
    sdk::Clipboard& clipboard() override;
    Visibility visibility() const override;
    bool presentWaits() const override { return renderers_.vsync(); }
    // The window opens hidden until the app has placed it.
    Window* window() override { return windowControl_.get(); }

    bool offscreen() const { return offscreen_; }
    // The window's only once its first frame is shown.
    bool audioOpen() const;
    // The font family texts are drawn in; empty when none was found.
    const std::string& fontFamily() const { return fontFamily_; }

    // Lets the device hand http(s) addresses to the desktop's browser.
    static void installUrlOpener(Device& device);

private:
    void openWindow();
    void createRenderer();
    SDL_Renderer* offscreenRenderer();
    // After the window's first frame: the audio device, and what the game played meanwhile.
    void openWaitingAudio();
    // The faces an earlier start kept, while they still stand; else fontconfig's, kept for the next.
    static std::optional<FontLocator::Found> findFonts(const std::filesystem::path& answerFile);
    void release();
    [[noreturn]] void fail(const std::string& what);
    // The list drawn offscreen into a new RGBA surface of the screen's size (the caller frees it);
    // none with a reason in error.
    SDL_Surface* drawToSurface(const DrawList& list, std::string& error);

    bool offscreen_;
    std::function<void(const std::string&)> warn_;
    std::string fontFamily_;
    bool sdlStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Offscreen, what the renderer draws on.
    std::unique_ptr<void, void (*)(void*)> screenPixels_{nullptr, std::free};
    SDL_Surface* screen_ = nullptr;
    RendererChoice renderers_;
    std::unique_ptr<FontCache> fonts_;
    std::unique_ptr<RasterCache> rasters_;
    std::unique_ptr<DrawListPainter> painter_;
    std::unique_ptr<EventTranslator> events_;
    std::unique_ptr<MixerVoices> voices_;
    std::unique_ptr<WaitingVoices> waiting_;  // the window's voices until its first frame
    std::unique_ptr<sdk::Clipboard> clipboard_;
    std::unique_ptr<SdlWindow> windowControl_;
};

}  // namespace platform
