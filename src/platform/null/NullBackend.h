#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/sdk/MemoryClipboard.h"

namespace platform {

// No window, no sound: records what it is asked to draw and play, for unit tests.
class NullBackend : public Backend {
public:
    struct VoiceCall {
        std::string what;  // "play", "volume", "stop"
        int voice;
        std::string file;
        float volume;
        bool loop;
    };

    Vector2 screenSize() const override { return size_; }
    void setScreenSize(Vector2 s) { size_ = s; }
    void pollEvents(Input&, AppEvents&) override {}
    bool render(const DrawList& list) override {
        lastFrame = list;
        return true;
    }
    // Writes no picture unless writesPictures is set; then a stand-in: the frame's texts, one a
    // line, so that tests can tell one picture from another.
    bool screenshot(const DrawList& list, const std::string& path, std::string& error) override;
    bool pngOfRect(const DrawList& list, const Rect& rect, std::vector<uint8_t>& png,
                   std::string& error) override;
    // A fixed-width metric: deterministic and close enough for layout tests.
    Vector2 measureText(const std::string& text, float fontSize, bool bold) override;
    // Like a font without emoji: nothing from U+1F000 on.
    bool canDraw(const std::string& text, bool bold) override;

    void playVoice(int voice, const std::string& file, float volume, bool loop) override {
        voiceCalls.push_back({"play", voice, file, volume, loop});
    }
    void setVoiceVolume(int voice, float volume) override {
        voiceCalls.push_back({"volume", voice, "", volume, false});
    }
    void stopVoice(int voice) override { voiceCalls.push_back({"stop", voice, "", 0, false}); }
    void setTextInput(bool on) override { textInput = on; }
    void setTextInputArea(const Rect& area) override { textInputArea = area; }
    sdk::Clipboard& clipboard() override { return clipboard_; }

    // The stand-in picture of a frame.
    static std::string standIn(const DrawList& list);

    DrawList lastFrame;
    std::vector<VoiceCall> voiceCalls;
    bool textInput = false;
    std::optional<Rect> textInputArea;
    bool writesPictures = false;

private:
    Vector2 size_{540, 960};
    sdk::MemoryClipboard clipboard_;
};

}  // namespace platform
