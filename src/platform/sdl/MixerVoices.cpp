#include "platform/sdl/MixerVoices.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int INITIAL_CHANNELS = 32;
// Voices are small numbers; a huge one is a bug, not a reason to allocate thousands of channels.
constexpr int MAX_CHANNELS = 256;
// Every sound the game ships is mono, and chunks are kept decoded in the device's format: a
// stereo device would hold each twice over (a music loop of 45 s: 7.7 MB instead of 3.9) for
// the same sound in both speakers.
constexpr int OUTPUT_CHANNELS = 1;

int mixerVolume(float volume) {
    // Out-of-range volumes are clamped; 0.5 becomes 64 of SDL_mixer's 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerVoices::MixerVoices(Warn warn) : warn_(std::move(warn)), mix_(MixerLibrary::load()) {
    if (!mix_) {
        warn_("cannot load SDL_mixer, the game is silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        warn_(std::string("no audio device, the game is silent: ") + SDL_GetError());
        return;
    }
    started_ = true;
    mix_->init(MIX_INIT_OGG);
    // Failing, the subsystem is left for the end: stopping it can take a tenth of a second,
    // which a start must not wait for.
    if (mix_->openAudio(44100, AUDIO_S16SYS, OUTPUT_CHANNELS, 1024) != 0) {
        warn_(std::string("cannot open audio, the game is silent: ") + SDL_GetError());
        return;
    }
    open_ = true;
    channels_ = mix_->allocateChannels(INITIAL_CHANNELS);
}

MixerVoices::~MixerVoices() {
    if (!started_) return;
    if (open_) {
        mix_->haltChannel(-1);
        for (auto& [file, chunk] : chunks_)
            if (chunk) mix_->freeChunk(chunk);
        mix_->closeAudio();
    }
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerVoices::play(int voice, const std::string& file, float volume, bool loop) {
    if (!reachable(voice)) return;
    Mix_Chunk* sound = chunk(file);
    if (!sound) return;
    mix_->volume(voice, mixerVolume(volume));
    if (mix_->playChannel(voice, sound, loop ? -1 : 0) < 0)
        warn_("cannot play " + file + ": " + SDL_GetError());
}

void MixerVoices::setVolume(int voice, float volume) {
    if (reachable(voice)) mix_->volume(voice, mixerVolume(volume));
}

void MixerVoices::stop(int voice) {
    if (reachable(voice)) mix_->haltChannel(voice);
}

bool MixerVoices::reachable(int voice) {
    if (!open_) return false;
    if (voice < 0 || voice >= MAX_CHANNELS) {
        warn_("no such sound voice: " + std::to_string(voice));
        return false;
    }
    if (voice >= channels_) channels_ = mix_->allocateChannels(voice + 1);
    return voice < channels_;
}

Mix_Chunk* MixerVoices::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = mix_->loadWav(file.c_str());
    if (!loaded) warn_("cannot load the sound " + file + ": " + SDL_GetError());
    return chunks_.emplace(file, loaded).first->second;
}

}  // namespace platform
