#pragma once

// Whether a visitor or a chest may come now: only in free play, outside the layout mode, and
// once the player has bought a first decoration (so the tank has something to visit).
class SurpriseGate {
public:
    static bool isOpen();
};
