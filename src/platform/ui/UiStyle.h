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
constexpr Color COMPOSITION = Color::hex(0x35405A, 0.55f);
// Behind selected text: the primary blue, light enough to read the text on.
constexpr Color SELECTION = Color::hex(0x49B6E8, 0.35f);
constexpr float LINE_WIDTH = 3;

}  // namespace platform::UiStyle
