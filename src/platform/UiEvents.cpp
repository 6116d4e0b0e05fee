#include "platform/UiEvents.h"

UiEvents& UiEvents::On(UiEventKind kind, Handler handler)
{
    handlers[Index(kind)] = std::move(handler);
    return *this;
}

void UiEvents::OnPointerEvent(const UiPointerEvent& event)
{
    // Copy first: the handler may replace itself.
    Handler h = handlers[Index(event.kind)];
    if (h) h(event);
}
