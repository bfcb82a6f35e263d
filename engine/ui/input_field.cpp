/*
 * Edits a string from the keys typed each frame and mirrors it in the label and the placeholder. A
 * click starts the editing, Update applies the keys through SetText, and EndEdit closes it.
 */
#include "engine/ui/input_field.h"

#include "engine/core/input.h"
#include "engine/core/strings.h"
#include "engine/ui/graphic.h"

namespace ui {

InputField& InputField::SetText(std::string value) {
    const bool changed = text != value;
    text = std::move(value);
    Show();
    if (changed) onChanged.Raise(text);
    return *this;
}

void InputField::OnPointerClick(const Pointer&) {
    *editing = CanInteract();
    Show();
}

// Drops the editing without raising `onEndEdit`.
void InputField::OnDisable() {
    Control::OnDisable();
    *editing = false;
    Show();
}

void InputField::Update() {
    if (!*editing) return;
    const bool erase = Input::KeyDown(Key::Backspace);
    if (erase || !Input::TypedText().empty()) {
        // Decoded so that Backspace removes a whole code point, not one byte of it. `longest`
        // counts code points too, and stops only typing: SetText does not cut.
        std::u32string characters = DecodeUtf8(text);
        if (erase && !characters.empty()) characters.pop_back();
        for (const char32_t typed : DecodeUtf8(Input::TypedText())) {
            if (typed >= U' ' && characters.size() < longest) characters += typed;
        }
        SetText(EncodeUtf8(characters));
    }
    // Comes last, so that text typed in the frame of the Return is kept.
    if (Input::KeyDown(Key::Return) || PressedElsewhere() || !CanInteract()) EndEdit();
}

bool InputField::PressedElsewhere() const {
    if (!Input::PointerDown()) return false;
    const Node* hit = HitTest(Input::PointerPosition());
    return !hit || !hit->IsWithin(node());
}

void InputField::EndEdit() {
    if (!std::exchange(*editing, false)) return;
    Show();
    onEndEdit.Raise(text);
}

void InputField::Show() {
    // The caret is only in the label, never in `text`.
    if (label) label->SetMarkup(false).SetText(*editing ? text + "|" : text);
    if (placeholder) placeholder->SetActive(text.empty() && !*editing);
}

}  // namespace ui
