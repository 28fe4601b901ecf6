#pragma once

// The kinds of tap that "onGesture" tells. They live here so that what the game builds below
// the animal (visitors, chests) can read a gesture without knowing the gesture manager.
enum class GestureType { SINGLE = 0, DOUBLE = 1 };
