#pragma once
// Feeds one frame of InputState into the interface's event system: pointer position,
// button edges (down before up), wheel, typed text and the editing keys. Call once a frame
// after the input was fed and before the game reads "pointer over a widget".

class InputState;
class UiSystem;
enum class MouseButton : int;
enum class PointerButton : int;

void FeedUiSystem(UiSystem& ui, const InputState& input);
PointerButton ToPointerButton(MouseButton button);
