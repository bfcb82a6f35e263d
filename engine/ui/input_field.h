#pragma once

#include "engine/ui/button.h"

namespace ui {

class Text;

/// One line of typed text. A click starts the editing; Return or a press elsewhere ends it.
class InputField : public Control {
public:
    Ref<ui::Text> label;
    /// Active while the field is empty and not being edited.
    Ref<Node> placeholder;
    size_t longest = 64;  // in characters
    Event<const std::string&> onChanged;
    Event<const std::string&> onEndEdit;

    const std::string& Text() const { return text; }
    /// A change raises `onChanged`.
    InputField& SetText(std::string value);
    bool IsEditing() const { return *editing; }

    void OnPointerClick(const Pointer& pointer) override;

private:
    void Awake() override { Show(); }
    void OnDisable() override;
    void Update() override;
    bool PressedElsewhere() const;
    void EndEdit();
    void Show();

    std::string text;
    Transient<bool> editing;
};

}  // namespace ui
