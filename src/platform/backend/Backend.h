#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/DrawList.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace platform {

namespace sdk {
class Clipboard;
}

class Input;
class Window;

// What happened to the app since the last poll.
struct AppEvents {
    bool quit = false;
    bool paused = false;   // went to the background (minimised, focus lost, mobile pause)
    bool resumed = false;  // came back
};

// What a backend gives the engine: a screen, events, drawing, text metrics and sound voices.
// The engine knows nothing of how; only src/platform/sdl touches SDL.
class Backend {
public:
    virtual ~Backend() = default;

    // Screen size in pixels.
    virtual Vector2 screenSize() const = 0;
    // The current resolution of the display the game is on; without one, the screen's.
    virtual Vector2 displaySize() const { return screenSize(); }
    virtual void pollEvents(Input& input, AppEvents& events) = 0;
    // Draws and presents a frame; false when nothing on screen changed, so nothing was presented.
    virtual bool render(const DrawList& list) = 0;
    // Draws the list offscreen and writes it as a PNG; false with a reason in error.
    virtual bool screenshot(const DrawList& list, const std::string& path, std::string& error) = 0;
    // Draws the list offscreen and encodes the pixels inside rect (screen pixels, clipped to the
    // screen) as a 24-bit RGB PNG without alpha; false with a reason in error.
    virtual bool pngOfRect(const DrawList& list, const Rect& rect, std::vector<uint8_t>& png,
                           std::string& error) = 0;
    // Size in pixels of a text drawn at fontSize, one line for each "\n".
    virtual Vector2 measureText(const std::string& text, float fontSize, bool bold) = 0;
    // Width in pixels of one line of text as drawn, cheaper than its whole size.
    virtual float textWidth(const std::string& text, float fontSize, bool bold) {
        return measureText(text, fontSize, bold).x;
    }
    // Whether the fonts have a glyph for every character of the text (an emoji needs a font
    // that has it, or it would be drawn as an empty box).
    virtual bool canDraw(const std::string& text, bool bold) = 0;

    // Sound: a voice plays one clip file at a time; playing on a voice that still sounds
    // replaces its sound.
    virtual void playVoice(int voice, const std::string& file, float volume, bool loop) = 0;
    virtual void setVoiceVolume(int voice, float volume) = 0;
    virtual void stopVoice(int voice) = 0;

    // Text input with IME composition (the single-line text input turns it on while focused).
    virtual void setTextInput(bool on) = 0;
    // Where the text being typed is on screen (pixels), so that an input method puts its
    // candidate list next to it.
    virtual void setTextInputArea(const Rect& /*area*/) {}
    virtual sdk::Clipboard& clipboard() = 0;

    // How much of the app the player sees: a hidden (minimised) app needs no drawing, an
    // unfocused one fewer frames.
    enum class Visibility { Shown, Unfocused, Hidden };
    virtual Visibility visibility() const { return Visibility::Shown; }
    // Presenting a frame waits for the display (vsync).
    virtual bool presentWaits() const { return false; }
    // The desktop window; none offscreen and in tests.
    virtual Window* window() { return nullptr; }
};

}  // namespace platform
