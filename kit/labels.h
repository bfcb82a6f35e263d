#pragma once

#include "engine/ui/graphic.h"
#include "kit/icons.h"

// Labels are centred on their position, take no pointers, and are named after their kind. Ink suits a card; pass
// `kPaper` on a dark ground.
namespace kit {

/// These two shrink to fit their parent's width.
ui::Text& Title(Node& parent, std::string_view text, Vec2 position, Color color = kInk);
ui::Text& Heading(Node& parent, std::string_view text, Vec2 position, Color color = kInk);
/// These two wrap at their parent's width.
ui::Text& Body(Node& parent, std::string_view text, Vec2 position, Color color = kInk);
ui::Text& Small(Node& parent, std::string_view text, Vec2 position, Color color = kSlate);
/// Of any size, in a frame of no size: aligned left, it begins at the position.
ui::Text& Label(Node& parent, std::string_view text, Vec2 position, float size, Color color = kInk);
/// Paper with an ink outline, which reads on any playfield: scores and calls to action.
ui::Text& Outlined(Node& parent, std::string_view text, Vec2 position, float size = kHeadingSize);
/// An outlined, pulsing call such as "TAP TO START".
ui::Text& Prompt(Node& parent, std::string_view text, Vec2 position);

/// Keeps a lead and the label beside it centred as one line, whatever either comes to say: an icon before a button's
/// caption, or a caption before its number, as in "BEST 30".
class Row final : public Component {
public:
    Ref<ui::Graphic> lead;  // an image, as wide as its frame, or a text, as wide as its letters
    Ref<ui::Text> label;
    float gap = 18;

    void Arrange();

private:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override;

    std::string arrangedLead;  // what the lead and the label said at the last arrangement
    std::string arrangedFor;
};

}  // namespace kit
