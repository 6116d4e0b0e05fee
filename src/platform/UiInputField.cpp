/*
 * Edits a string from the text and key calls that arrive while the field is editing, and mirrors
 * it into the display nodes once a frame. Gaining focus opens an editing session and losing it
 * closes the session; activation and deactivation go through the UiSystem's focus when there is
 * one. Edits pass through SetText, which applies the limit and reports real changes.
 */
#include "platform/UiInputField.h"

#include "platform/UiNode.h"
#include "platform/UiSystem.h"
#include "platform/UiText.h"
#include "platform/UiTextMetrics.h"

std::string UiInputField::Limited(std::string value) const
{
    if (characterLimit <= 0) return value;
    int count = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so the cut falls between code
        // points: with a limit of 2, "aéb" is cut at byte 3 and leaves "aé".
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
        if (++count > characterLimit) {
            value.resize(i);
            break;
        }
    }
    return value;
}

void UiInputField::SetText(std::string value)
{
    value = Limited(std::move(value));
    // Compared after the cut, so typing into a field already at its limit reports no change.
    if (value == text) return;
    text = std::move(value);
    if (onValueChanged) onValueChanged(text);
}

void UiInputField::SetTextWithoutNotify(std::string value) { text = Limited(std::move(value)); }

void UiInputField::ActivateInputField()
{
    if (UiSystem* system = System())
        system->SetFocus(this);
    else
        OnFocusGained();
}

void UiInputField::DeactivateInputField()
{
    UiSystem* system = System();
    if (system && system->Focused() == this)
        system->SetFocus(nullptr);
    else if (editing)
        OnFocusLost();
}

void UiInputField::OnFocusGained()
{
    // A second call while editing would overwrite textAtBegin and lose the text that escape
    // restores.
    if (editing || !interactable) return;
    editing = true;
    textAtBegin = text;
    if (onBeginEdit) onBeginEdit();
}

void UiInputField::OnFocusLost()
{
    if (!editing) return;
    // Cleared before the callback, so a handler that deactivates the field again does not end the
    // edit twice.
    editing = false;
    if (onEndEdit) onEndEdit(text);
}

void UiInputField::OnText(std::string_view utf8)
{
    if (!editing) return;
    std::string clean;
    // The cast keeps bytes from 0x80 up, which are negative where char is signed and would
    // otherwise be dropped as control characters.
    for (char ch : utf8)
        if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) clean += ch;
    if (!clean.empty()) SetText(text + clean);
}

void UiInputField::OnKey(UiKey key)
{
    if (!editing) return;
    switch (key) {
    case UiKey::backspace: {
        if (text.empty()) break;
        // Steps back to the lead byte of the last code point: "aé" is three bytes, so cut goes
        // from 2 to 1 and "a" remains.
        std::size_t cut = text.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        SetText(text.substr(0, cut));
        break;
    }
    case UiKey::enter:
        if (onSubmit) onSubmit(text);
        DeactivateInputField();
        break;
    case UiKey::escape:
        // Restored before the editing ends, so onEndEdit receives the old text.
        SetText(textAtBegin);
        DeactivateInputField();
        break;
    case UiKey::tab:
        break;
    }
}

void UiInputField::OnDisable() { DeactivateInputField(); }

void UiInputField::LateUpdate(float)
{
    if (textComponent) {
        textComponent->richText = false;
        // The caret goes only into the shown copy, never into `text`.
        textComponent->text = editing ? text + "|" : text;
    }
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
}
