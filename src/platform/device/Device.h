#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// App services of the device: language, build platform, data folder, browser, quit.
class Device {
public:
    enum class BuildPlatform { PC, Android, IOS };

    std::string language = "en";  // "ja" or "en"
    // The system's language by the engine's list of names ("French", "Unknown", ...).
    std::string systemLanguage = "Unknown";

    // A Japanese device: "ja", "ja-JP", "ja_JP"...
    bool japanese() const {
        return language == "ja" || language.starts_with("ja-") || language.starts_with("ja_");
    }
    BuildPlatform platform = BuildPlatform::PC;
    std::filesystem::path dataFolder;
    bool internetReachable = true;
    int targetFrameRate = 60;
    bool vsync = false;

    // Hands an http(s) address with a host to the browser; anything else (another scheme, no
    // host, a space or a control character) is refused.
    bool openURL(const std::string& url);
    // What openURL accepts: "http://" or "https://", a host, no spaces or control characters.
    static bool isWebAddress(const std::string& url);
    // The addresses opened since the last take, kept only for a reader of them.
    std::vector<std::string> takeOpenedURLs();
    void setKeepOpened(bool keep) { keepOpened_ = keep; }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // The backend installs how an address actually reaches a browser.
    void setUrlOpener(bool (*opener)(const std::string&)) { opener_ = opener; }

private:
    std::vector<std::string> opened_;
    bool keepOpened_ = true;
    bool quitRequested_ = false;
    bool (*opener_)(const std::string&) = nullptr;
};

}  // namespace platform
