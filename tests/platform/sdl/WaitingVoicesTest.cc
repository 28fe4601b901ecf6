/*
 * Runs a table of scripts against WaitingVoices: each script makes play, stop and setVolume
 * requests, replay() then hands what is left to a recorder, and the recorded calls are compared as
 * text. Comparing whole lists means a missing, extra or reordered start fails as well as a wrong
 * one.
 */
#include "platform/sdl/WaitingVoices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the mixer is asked to start, as text.
struct Recorded {
    std::vector<std::string> plays;
    void play(int voice, const std::string& file, float volume, bool loop) {
        // std::to_string writes six decimals, so the first four characters keep two of them: 0.8f
        // gives "0.800000" and then "0.80". This works for volumes from 0 up to just below 10.
        plays.push_back(std::to_string(voice) + " " + file + " " + std::to_string(volume).substr(0, 4) +
                        (loop ? " loop" : ""));
    }
};

// Each voice starts with its last sound at its last volume; a stopped one, or a volume for a
// silent one, starts nothing.
TEST(WaitingVoices, EachVoiceStartsWithItsLastSoundAtItsLastVolume) {
    struct Case {
        const char* what;
        void (*asked)(platform::WaitingVoices&);
        std::vector<std::string> started;
    } cases[] = {
        {"nothing asked", [](platform::WaitingVoices&) {}, {}},
        {"music and an effect",
         [](platform::WaitingVoices& v) {
             v.play(0, "bgm.ogg", 0.8f, true);
             v.play(3, "tap.ogg", 1.0f, false);
         },
         {"0 bgm.ogg 0.80 loop", "3 tap.ogg 1.00"}},
        {"the music changed and turned down",
         [](platform::WaitingVoices& v) {
             v.play(0, "bgm.ogg", 0.8f, true);
             v.play(0, "lagoon.ogg", 0.8f, true);
             // Only the volume changes here; the file and the loop flag must still come from the
             // second play().
             v.setVolume(0, 0.25f);
         },
         {"0 lagoon.ogg 0.25 loop"}},
        {"stopped, and a volume for a silent voice",
         [](platform::WaitingVoices& v) {
             v.play(1, "water.ogg", 0.5f, true);
             v.stop(1);
             v.setVolume(2, 0.5f);
         },
         {}},
        {"stopped, then played again",
         [](platform::WaitingVoices& v) {
             v.play(1, "water.ogg", 0.5f, true);
             v.stop(1);
             // Volume and loop flag both differ from the first play(), so a leftover from before
             // the stop would show in the text.
             v.play(1, "water.ogg", 0.6f, false);
         },
         {"1 water.ogg 0.60"}},
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so no voice carries over into the next one.
        platform::WaitingVoices waiting;
        c.asked(waiting);
        Recorded mixer;
        waiting.replay(mixer);
        EXPECT_EQ(mixer.plays, c.started) << c.what;
    }
}

}  // namespace
