#pragma once
// The one place where SDL events are read each frame: window close asks the display to
// quit, everything else goes to the input state.

class Display;
class InputState;

// Starts the input's frame and drains the SDL event queue into `input` and `display`.
void PollSdlEvents(InputState& input, Display& display);
