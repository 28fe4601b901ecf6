#pragma once
#include "platform/math/Color.h"

// The one palette of the game's screens, in reference units where a size is given.
namespace platform::UiStyle {

constexpr Color PANEL = Color::hex(0xFFFFFF, 0.92f);
// Cards that stand over other screens (dialogs, the naming panel, ad cards) hide what is behind.
constexpr Color CARD = Color::hex(0xFFFFFF);
constexpr float PANEL_RADIUS = 24;
constexpr Color TEXT = Color::hex(0x35405A);
constexpr Color PRIMARY = Color::hex(0x49B6E8);
// Labels on the primary blue: the text colour a shade darker, 5:1 on it (the text colour itself
// falls just short of 4.5:1, white reaches only 2.3:1).
constexpr Color ON_PRIMARY = Color::hex(0x2E3850);
// Blue text on white: the primary blue deepened to 4.9:1 (the primary itself gives 2.3:1).
constexpr Color PRIMARY_TEXT = Color::hex(0x1A78A8);
constexpr Color COMPOSITION = Color::hex(0x35405A, 0.55f);
// Behind selected text: the primary blue, light enough to read the text on.
constexpr Color SELECTION = Color::hex(0x49B6E8, 0.35f);
constexpr float LINE_WIDTH = 3;

}  // namespace platform::UiStyle
