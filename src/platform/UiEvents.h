#pragma once
// Pointer event handlers set from code, one per event kind: how a panel hangs its own
// behaviour (tooltips on enter and leave, a right click that removes an entry) on a node.
// A node with a handler set takes that kind of event, so it stops the search up the tree.

#include "platform/UiComponent.h"

#include <array>
#include <functional>

class UiEvents final : public UiComponent {
public:
    using Handler = std::function<void(const UiPointerEvent&)>;

    // Sets (or, with an empty handler, clears) the handler of one kind; returns *this.
    UiEvents& On(UiEventKind kind, Handler handler);
    bool Has(UiEventKind kind) const { return static_cast<bool>(handlers[Index(kind)]); }

    bool Handles(UiEventKind kind) const override { return Has(kind); }
    void OnPointerEvent(const UiPointerEvent& event) override;

private:
    static std::size_t Index(UiEventKind kind) { return static_cast<std::size_t>(kind); }
    std::array<Handler, kUiEventKindCount> handlers{};
};
