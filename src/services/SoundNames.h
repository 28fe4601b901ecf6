#pragma once
#include <array>
#include <string_view>

// Every sound of the game, by the name it is played with. The build synthesises exactly these
// (Audio/SE/<name>.ogg and Audio/BGM/<name>.ogg), and the game plays no other effect (SeName).
// Nothing but the standard library here: the generator includes it too.
namespace SoundNames {

inline constexpr std::array<std::string_view, 15> EFFECTS = {
    "one23", "one26", "Menu3A", "button", "button34", "button35", "button82", "faucet02",
    "DROP_Designed_mono",
    // The six notes a tap on the animal plays; "C+" is the C an octave above "C".
    "C", "E", "F", "G", "B", "C+"};

inline constexpr std::array<std::string_view, 4> TRACKS = {"bgm_lagoon", "bgm_moonlight", "bgm_bubbles",
                                                           "bgm_tidepool"};

}  // namespace SoundNames
