#pragma once
// A choice among text options. A left click opens the list under the widget (on the popup
// canvas, over everything); clicking an option chooses it and closes the list, clicking
// anywhere else just closes it. `captionText` shows the chosen option.

#include "platform/UiComponent.h"

#include <functional>
#include <string>
#include <vector>

class UiText;

class UiDropdown final : public UiComponent {
public:
    std::function<void(int)> onValueChanged;
    bool interactable = true;
    UiText* captionText = nullptr;   // not owned
    float itemHeight = 32.0f;        // canvas units
    float fontSize = 18.0f;
    Color listColor{0.1f, 0.1f, 0.12f, 0.96f};
    Color chosenColor{0.3f, 0.32f, 0.36f, 1.0f};

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();

    // The chosen index; -1 only while there are no options.
    int Value() const { return value; }
    // Clamps to the options; calls onValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    // Writes the chosen option into the caption.
    void RefreshShownValue();

    bool IsExpanded() const { return list != nullptr; }
    void Show();
    void Hide();
    // The open list's option nodes (for tests and keyboard control); empty when closed.
    std::vector<UiNode*> OptionNodes() const;

    bool Handles(UiEventKind kind) const override { return kind == UiEventKind::click; }
    void OnPointerEvent(const UiPointerEvent& event) override;
    void OnDisable() override { Hide(); }

private:
    int Clamp(int index) const;
    std::vector<std::string> options;
    int value = -1;
    UiNode* blocker = nullptr;   // on the popup canvas while open
    UiNode* list = nullptr;
};
