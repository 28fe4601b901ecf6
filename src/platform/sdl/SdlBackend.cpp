#include "platform/sdl/SdlBackend.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/device/Device.h"
#include "platform/sdk/MemoryClipboard.h"
#include "platform/sdl/DrawListPainter.h"
#include "platform/sdl/EventTranslator.h"
#include "platform/sdl/FontAnswerFile.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/ImageLibrary.h"
#include "platform/sdl/MixerVoices.h"
#ifdef __EMSCRIPTEN__
#include "platform/sdl/PageCanvas.h"
#endif
#include "platform/sdl/PngMemoryWriter.h"
#include "platform/sdl/RasterCache.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlSystem.h"
#include "platform/sdl/WaitingVoices.h"

namespace platform {

namespace {

// The window's size when it opens, and the screen size reported when the renderer can't be asked.
constexpr int SCREEN_WIDTH = 540, SCREEN_HEIGHT = 960;

void warnToStderr(const std::string& message) {
    std::fprintf(stderr, "[WARN] %s\n", message.c_str());
}

// Hints outlive SDL_Quit, so each start sets (or clears) every one it depends on.
void setHints(bool offscreen) {
    if (offscreen) {
        // Override priority makes these win over environment variables that name another driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // Else SDL loads a GL driver just to show a window nobody sees.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    } else {
        // Back to the environment's value or SDL's default, undoing what an earlier offscreen
        // start in this process left set.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    }
    // The app paces frames itself.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    // The mouse is not a finger; the back key reaches the game instead of closing it.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

// After these the window must be drawn whole again.
bool losesPixels(const SDL_Event& event) {
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) return true;
    if (event.type != SDL_WINDOWEVENT) return false;
    Uint8 what = event.window.event;
    // Besides being uncovered or resized, a window that was hidden or minimised may come back
    // without its old contents.
    return what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SIZE_CHANGED ||
           what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED;
}

}  // namespace

SdlBackend::SdlBackend(SdlBackendOptions options)
    : offscreen_(options.offscreen), warn_(options.warn ? std::move(options.warn) : warnToStderr) {
    setHints(offscreen_);
    if (!offscreen_) renderers_.startProbe(options.rendererAnswer);
    auto faces = findFonts(options.fontAnswer);
    if (faces) fontFamily_ = faces->family;
    if (!faces) warn_("no font covering Japanese found, texts are not drawn");
    fonts_ = std::make_unique<FontCache>(std::move(faces), warn_);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) fail("cannot start SDL video");
    sdlStarted_ = true;
    // The window's first frame has text: its fonts open while the window and the game are made.
    // Not earlier: SDL loads its own libraries as it starts, one library at a time.
    if (!offscreen_) fonts_->openAhead();
    // What does not need the renderer first, while the probe finds out which one to make. The
    // window's audio waits for its first frame: loading SDL_mixer and opening the device take
    // longer than drawing it.
    if (options.audio && offscreen_) voices_ = std::make_unique<MixerVoices>(warn_);
    if (options.audio && !offscreen_) waiting_ = std::make_unique<WaitingVoices>();
    if (!options.rasterCache.empty())
        rasters_ = std::make_unique<RasterCache>(options.rasterCache, &RasterCache::currentProgram);
    openWindow();
    createRenderer();
    painter_ = std::make_unique<DrawListPainter>(renderer_, *fonts_, warn_, rasters_.get());
    events_ = std::make_unique<EventTranslator>(window_, renderer_);
    // Offscreen is a headless run: its clipboard is its own, never the desktop's.
    if (offscreen_) {
        clipboard_ = std::make_unique<sdk::MemoryClipboard>();
    } else {
        clipboard_ = std::make_unique<SdlClipboard>();
    }
    // SDL starts with text input on; the game turns it on while an input field has focus.
    SDL_StopTextInput();
}

SdlBackend::~SdlBackend() {
    release();
}

std::optional<FontLocator::Found> SdlBackend::findFonts(const std::filesystem::path& answerFile) {
    if (answerFile.empty()) return FontLocator::find();
    FontAnswerFile kept(answerFile);
    const std::string identity = FontAnswerFile::currentIdentity();
    if (auto found = kept.read(identity)) return found;
    auto found = FontLocator::find();
    if (found) kept.write(identity, *found);
    return found;
}

void SdlBackend::openWindow() {
    Uint32 flags = SDL_WINDOW_HIDDEN | (offscreen_ ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    window_ = SDL_CreateWindow("Marlo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, SCREEN_WIDTH,
                               SCREEN_HEIGHT, flags);
    if (!window_) fail("cannot open the window");
    if (!offscreen_) windowControl_ = std::make_unique<SdlWindow>(window_, rasters_.get());
}

void SdlBackend::createRenderer() {
    renderer_ = offscreen_ ? offscreenRenderer() : renderers_.create(window_);
    if (!renderer_) fail("cannot create a renderer");
}

// Offscreen there is no GPU to ask and nothing is shown: pictures are drawn into textures of
// their own. The screen the renderer stands on is zeroed pages that stay unmapped until drawn
// on; the window's own surface would be cleared byte by byte, a tenth of a headless start.
SDL_Renderer* SdlBackend::offscreenRenderer() {
    screenPixels_.reset(std::calloc(size_t{SCREEN_WIDTH} * SCREEN_HEIGHT, 4));
    if (!screenPixels_) return nullptr;
    screen_ = SDL_CreateRGBSurfaceWithFormatFrom(screenPixels_.get(), SCREEN_WIDTH, SCREEN_HEIGHT, 32,
                                                 SCREEN_WIDTH * 4, SDL_PIXELFORMAT_ARGB8888);
    return screen_ ? SDL_CreateSoftwareRenderer(screen_) : nullptr;
}

// Reads SDL's error before release, whose own SDL calls could replace it. The destructor does not
// run for an object whose constructor throws, so everything started so far is released here.
void SdlBackend::fail(const std::string& what) {
    std::string reason = what + ": " + SDL_GetError();
    release();
    throw std::runtime_error(reason);
}

void SdlBackend::release() {
    windowControl_.reset();
    clipboard_.reset();
    voices_.reset();
    waiting_.reset();
    events_.reset();
    painter_.reset();
    rasters_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (screen_) SDL_FreeSurface(screen_);
    screenPixels_.reset();
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    screen_ = nullptr;
    window_ = nullptr;
    if (sdlStarted_) SDL_Quit();
    sdlStarted_ = false;
}

Vector2 SdlBackend::screenSize() const {
    int w = SCREEN_WIDTH, h = SCREEN_HEIGHT;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 SdlBackend::displaySize() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window_);
    // When the display or its mode is unknown, the drawable's size stands in.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return screenSize();
    return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
}

void SdlBackend::pollEvents(Input& input, AppEvents& events) {
    renderers_.collect();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_RENDER_DEVICE_RESET) painter_->forgetTextures();
        if (losesPixels(event)) painter_->invalidate();
        events_->translate(event, input, events);
    }
}

bool SdlBackend::render(const DrawList& list) {
    if (offscreen_) return false;
    Vector2 size = screenSize();
    if (!painter_->paint(list, static_cast<int>(size.x), static_cast<int>(size.y), true)) return false;
#ifdef __EMSCRIPTEN__
    // SDL would copy the whole window to the page's canvas: only what was drawn goes.
    if (painter_->software()) {
        SDL_RenderFlush(renderer_);
        PageCanvas::put(SDL_GetWindowSurface(window_), painter_->painted());
        openWaitingAudio();
        return true;
    }
#endif
    SDL_RenderPresent(renderer_);
    openWaitingAudio();
    return true;
}

void SdlBackend::openWaitingAudio() {
    if (!waiting_) return;
    voices_ = std::make_unique<MixerVoices>(warn_);
    waiting_->replay(*voices_);
    waiting_.reset();
}

// Returns a surface the caller must free, or null with a reason in error. The list is drawn to a
// texture of the screen's size, so the window's own picture is not touched.
SDL_Surface* SdlBackend::drawToSurface(const DrawList& list, std::string& error) {
    Vector2 size = screenSize();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    // The texture and the surface share one format and size, so the pixels are read back as they
    // are.
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = target && picture && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        painter_->paint(list, w, h);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels,
                                  picture->pitch) == 0;
        // Drawing must go back to the window before the target texture is destroyed, and even if
        // reading the pixels failed.
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (target) SDL_DestroyTexture(target);
    if (ok) return picture;
    error = std::string("cannot draw the picture: ") + SDL_GetError();
    if (picture) SDL_FreeSurface(picture);
    return nullptr;
}

bool SdlBackend::screenshot(const DrawList& list, const std::string& path, std::string& error) {
    SDL_Surface* picture = drawToSurface(list, error);
    if (!picture) return false;
    const ImageLibrary* image = ImageLibrary::load();
    bool ok = image && image->savePng(picture, path.c_str()) == 0;
    if (!ok) error = "cannot write " + path + ": " + (image ? SDL_GetError() : "cannot load SDL_image");
    SDL_FreeSurface(picture);
    return ok;
}

bool SdlBackend::pngOfRect(const DrawList& list, const Rect& rect, std::vector<uint8_t>& png,
                           std::string& error) {
    SDL_Surface* screen = drawToSurface(list, error);
    if (!screen) return false;
    // Fractions are cut off, so 10.8 becomes 10.
    SDL_Rect wanted{static_cast<int>(rect.x), static_cast<int>(rect.y), static_cast<int>(rect.width),
                    static_cast<int>(rect.height)};
    SDL_Rect whole{0, 0, screen->w, screen->h}, inside;
    // The part beyond the screen is cut away: on a 540 x 960 screen, a 100 x 100 rectangle at
    // (500, 900) leaves 40 x 60. With no overlap there is nothing to encode, and the call fails.
    bool ok = SDL_IntersectRect(&wanted, &whole, &inside) == SDL_TRUE;
    if (!ok) error = "the rectangle lies outside the screen";
    // 24 bits a pixel, so the PNG has no alpha channel.
    SDL_Surface* crop =
        ok ? SDL_CreateRGBSurfaceWithFormat(0, inside.w, inside.h, 24, SDL_PIXELFORMAT_RGB24) : nullptr;
    if (ok && !crop) error = std::string("cannot make the picture: ") + SDL_GetError();
    // Null covers both failures above, and each has already set its own error.
    ok = crop != nullptr;
    if (ok) {
        // A copy of the pixels, not a blend over the new picture's black.
        SDL_SetSurfaceBlendMode(screen, SDL_BLENDMODE_NONE);
        ok =
            SDL_BlitSurface(screen, &inside, crop, nullptr) == 0 && PngMemoryWriter::encode(crop, png, error);
    }
    if (crop) SDL_FreeSurface(crop);
    SDL_FreeSurface(screen);
    return ok;
}

Vector2 SdlBackend::measureText(const std::string& text, float fontSize, bool bold) {
    return painter_->measureText(text, fontSize, bold);
}

float SdlBackend::textWidth(const std::string& text, float fontSize, bool bold) {
    return painter_->textWidth(text, fontSize, bold);
}

bool SdlBackend::canDraw(const std::string& text, bool bold) {
    return painter_->canDraw(text, bold);
}

void SdlBackend::playVoice(int voice, const std::string& file, float volume, bool loop) {
    if (voices_) voices_->play(voice, file, volume, loop);
    if (waiting_) waiting_->play(voice, file, volume, loop);
}

void SdlBackend::setVoiceVolume(int voice, float volume) {
    if (voices_) voices_->setVolume(voice, volume);
    if (waiting_) waiting_->setVolume(voice, volume);
}

void SdlBackend::stopVoice(int voice) {
    if (voices_) voices_->stop(voice);
    if (waiting_) waiting_->stop(voice);
}

void SdlBackend::setTextInput(bool on) {
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// SDL places the input method's list in window coordinates, which on a high-DPI screen are
// fewer than the drawable's pixels.
void SdlBackend::setTextInputArea(const Rect& area) {
    Vector2 pixels = screenSize();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Window points per drawable pixel. A 540-point-wide window with a 1080-pixel drawable gives
    // 0.5, so an area at x 200 and 600 wide goes to SDL as 100 and 300. An empty drawable keeps a
    // scale of 1 and avoids dividing by zero.
    float sx = pixels.x > 0 ? w / pixels.x : 1, sy = pixels.y > 0 ? h / pixels.y : 1;
    SDL_Rect r{static_cast<int>(area.x * sx), static_cast<int>(area.y * sy),
               static_cast<int>(area.width * sx), static_cast<int>(area.height * sy)};
    SDL_SetTextInputRect(&r);
}

sdk::Clipboard& SdlBackend::clipboard() {
    // The backend keeps ownership; the reference ends with it.
    return *clipboard_;
}

Backend::Visibility SdlBackend::visibility() const {
    return events_->visibility();
}

bool SdlBackend::audioOpen() const {
    // False both when audio was not asked for and when the device failed to open.
    return voices_ && voices_->isOpen();
}

void SdlBackend::installUrlOpener(Device& device) {
    device.setUrlOpener(&SdlSystem::openUrl);
}

}  // namespace platform
