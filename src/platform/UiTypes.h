#pragma once
// Small value types shared by the interface toolkit: pointer buttons, event kinds, the
// pointer event itself, editing keys, alignments and a 2D affine map.
//
// Coordinates. Widgets live in canvas units with Y pointing up (like the world), so an
// offset of (-400, -150) puts a tooltip left of and below the pointer. Screen pixels have
// Y pointing down from the top-left corner; only the event system and the draw list speak
// screen pixels.

#include "platform/Math.h"

class UiNode;

enum class PointerButton : int {
    left = 0,
    right = 1,
    middle = 2,
};
constexpr int kPointerButtonCount = 3;

enum class UiEventKind : int {
    enter,       // the pointer came over the node or one of its descendants
    leave,       // ... and is no longer over it
    down,        // a button went down over it
    up,          // the button that went down over it was released (anywhere)
    click,       // down and up over the same node, not turned into a drag elsewhere
    beginDrag,   // the pressed pointer moved past the drag threshold
    drag,        // every pointer move while dragging
    endDrag,     // the button of the drag was released (after drop)
    drop,        // a drag was released over it
    scroll,      // wheel over it
};
constexpr int kUiEventKindCount = 10;

// What a handler is told. Positions are screen pixels.
struct UiPointerEvent {
    UiEventKind kind = UiEventKind::enter;
    PointerButton button = PointerButton::left;
    Vec2 position;                 // pointer now
    Vec2 delta;                    // movement since the previous pointer event
    Vec2 pressPosition;            // where the button went down
    Vec2 scrollDelta;              // wheel steps; +y is away from the user (scroll up)
    UiNode* hit = nullptr;         // topmost raycast target under the pointer, may be null
    UiNode* pressed = nullptr;     // the node that took the down of this button
    UiNode* dragged = nullptr;     // the node being dragged (for drop), may be null
};

// Keys an input field or another focused widget understands.
enum class UiKey : int {
    backspace,
    enter,       // return or keypad enter
    escape,
    tab,
};

// Where content sits inside a rectangle.
enum class UiAlign : int {
    upperLeft, upperCenter, upperRight,
    middleLeft, middleCenter, middleRight,
    lowerLeft, lowerCenter, lowerRight,
};
// 0 left, 0.5 centre, 1 right.
constexpr float AlignX(UiAlign a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 1 top, 0.5 middle, 0 bottom (Y up).
constexpr float AlignY(UiAlign a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct UiAffine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // this after o: (this * o)(p) = this(o(p)).
    constexpr UiAffine operator*(const UiAffine& o) const
    {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr float Determinant() const { return a * d - b * c; }
    // Inverse; a singular map (a zero scale) gives the identity's opposite: every point
    // maps far away, so nothing scaled to zero is ever hit.
    UiAffine Inverse() const;

    static UiAffine Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static UiAffine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // Counter-clockwise in Y-up space.
    static UiAffine Rotation(float degrees);
};
