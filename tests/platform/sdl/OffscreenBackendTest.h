/*
 * Provides the fixtures for tests that draw or play through a real SDL backend without a window or
 * sound hardware. SetUp builds the backend, shoot() sends a draw list through it into a PNG and
 * reads that back, and TearDown removes everything again.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenPicture.h"
#include "platform/sdl/SdlBackend.h"

// A fresh offscreen backend per test, its warnings collected, pictures in a scratch folder.
class OffscreenBackendTest : public ::testing::Test {
public:
    static std::string fixture(const std::string& name) {
        return std::string(MARLO_SDL_FIXTURES) + "/" + name;
    }

protected:
    void SetUp() override {
        // SDL picks its drivers when it is initialised, so both variables must be set before the
        // backend is built.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        folder_ = std::filesystem::temp_directory_path() / ("marlo_sdl_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        platform::SdlBackendOptions options;
        options.offscreen = true;
        options.audio = audio;
        options.warn = [this](const std::string& message) { warnings.push_back(message); };
        backend = std::make_unique<platform::SdlBackend>(options);
    }

    void TearDown() override {
        // The backend goes first, while the folder its files came from and the list its warnings
        // go to still exist.
        backend.reset();
        std::filesystem::remove_all(folder_);
    }

    std::string scratch(const std::string& name) const { return (folder_ / name).string(); }

    // Draws the list to a PNG and reads it back.
    std::unique_ptr<OffscreenPicture> shoot(const platform::DrawList& list,
                                            const std::string& name = "shot.png") {
        std::string error;
        std::string path = scratch(name);
        EXPECT_TRUE(backend->screenshot(list, path, error)) << error;
        // The pixels are read into memory here, so a later shot under the same name leaves this
        // picture as it is.
        auto picture = std::make_unique<OffscreenPicture>(path);
        EXPECT_TRUE(picture->loaded()) << path;
        return picture;
    }

    std::unique_ptr<platform::SdlBackend> backend;
    std::vector<std::string> warnings;
    // Only the sound tests open the (dummy) audio device.
    bool audio = false;

private:
    std::filesystem::path folder_;
};

class OffscreenAudioTest : public OffscreenBackendTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which copies the flag into the backend's options.
        audio = true;
        OffscreenBackendTest::SetUp();
    }
};
