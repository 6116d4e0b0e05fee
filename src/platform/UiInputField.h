#pragma once
// A one-line text entry (a survivor's name). Pressing it takes the keyboard focus and
// begins editing; typed text is appended (up to `characterLimit` code points, control
// characters dropped), backspace removes the last code point, return submits and ends the
// editing, escape ends it restoring the text it began with, and pressing elsewhere ends
// it. Hiding the field ends the editing too, so "someone is typing" never outlives it.
// `textComponent` shows the text (markup shown as typed) with a caret while editing;
// `placeholder` is shown while the text is empty and not being edited.

#include "platform/UiComponent.h"

#include <functional>
#include <string>

class UiText;

class UiInputField final : public UiComponent {
public:
    std::function<void()> onBeginEdit;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;
    std::function<void(const std::string&)> onSubmit;   // return pressed, before onEndEdit
    int characterLimit = 0;          // code points; 0 is no limit
    bool interactable = true;
    UiText* textComponent = nullptr; // not owned
    UiNode* placeholder = nullptr;   // not owned

    const std::string& Text() const { return text; }
    // Replaces the text (cut to the limit); calls onValueChanged when it changed.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool IsEditing() const { return editing; }
    // Takes the focus and begins editing (as a press would).
    void ActivateInputField();
    // Ends editing (as pressing elsewhere would).
    void DeactivateInputField();

    bool WantsFocus() const override { return interactable; }
    void OnFocusGained() override;
    void OnFocusLost() override;
    void OnText(std::string_view utf8) override;
    void OnKey(UiKey key) override;
    void OnDisable() override;
    void LateUpdate(float deltaSeconds) override;

private:
    std::string Limited(std::string value) const;
    std::string text;
    std::string textAtBegin;
    bool editing = false;
};
