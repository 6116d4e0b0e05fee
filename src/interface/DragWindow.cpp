#include "interface/DragWindow.h"

#include "platform/UiCanvas.h"
#include "platform/UiNode.h"

void DragWindow::OnPointerEvent(const UiPointerEvent& event)
{
    // beginDrag only makes the handle the drag target; the window moves on drags.
    if (event.kind == UiEventKind::drag) Dragging(event);
}

void DragWindow::Dragging(const UiPointerEvent& event)
{
    UiNode* window = thisWindow ? thisWindow : Node().Parent();
    UiCanvas* c = Node().Canvas();
    if (!window || !c) return;
    const UiNode* reference = canvas ? canvas : &c->Root();
    if (!reference->ScreenToLocalPoint(event.position, pos)) return;
    window->SetAnchoredPosition(pos - Node().AnchoredPosition());
}
