#pragma once

namespace platform {

// The size the game's window opens at: the design size (640x960) where the screen's usable area holds
// it, else the largest 2:3 size that fits.
struct WindowSize {
    int width = 0;
    int height = 0;

    static WindowSize opening(int usableWidth, int usableHeight);
};

}  // namespace platform
