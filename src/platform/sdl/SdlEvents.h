#pragma once
// The one place where SDL events are read each frame: window close asks the display to
// quit, and the shell's few keys are filled. The input service replaces the key part.

class Display;
struct ShellKeys;

// Drains the SDL event queue into `keys` (presses of this frame, held keys) and `display`.
void PollSdlEvents(ShellKeys& keys, Display& display);
