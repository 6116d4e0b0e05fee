#pragma once
// SDL events into InputState, and the pointer show/hide request back out to SDL.
// The frame loop: input.BeginFrame(); while (SDL_PollEvent(&e)) FeedSdlEvent(e, input);
// ...game update...; ApplySdlCursor(input).

#include "platform/Input.h"

union SDL_Event;

// Feeds one event (keys by scancode, mouse, wheel, text, fingers, focus loss) into `input`.
// Returns true when the event changed the input state; key auto-repeat, unknown keys and
// buttons, and events of other kinds give false. Fingers are placed in the window under them.
bool FeedSdlEvent(const SDL_Event& event, InputState& input);
// Same, with finger positions scaled to `windowSize` (window pixels) instead of looking the
// window up.
bool FeedSdlEvent(const SDL_Event& event, InputState& input, Vec2 windowSize);

// Shows or hides the system pointer as `input` asks; calls SDL only on a change.
void ApplySdlCursor(const InputState& input);

// The game key at an SDL scancode; Key::none for keys the game does not know.
Key KeyFromSdlScancode(int scancode);
