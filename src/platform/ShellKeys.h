#pragma once
// The few keys the application shell reads itself until the input service takes over:
// held arrow/WASD directions, zoom and one-frame presses. Filled once per frame by the
// backend's event handling.

struct ShellKeys {
    // Held this frame.
    bool left = false, right = false, up = false, down = false;
    bool zoomIn = false, zoomOut = false;
    // Went down this frame.
    bool escapePressed = false;
    bool enterPressed = false;
};
