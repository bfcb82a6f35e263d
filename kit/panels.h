#pragma once

#include "engine/ui/graphic.h"
#include "kit/icons.h"

namespace kit {

/// Fills its frame, from its tint at the top to another colour at the bottom.
class Wash final : public ui::Graphic {
public:
    Color bottom = kWhite;

    void Draw(DrawList& list) override;
};

/// A gradient that fills the parent and takes no pointers.
Wash& Backdrop(Node& parent, Color top, Color bottom);
/// A flat rounded rectangle.
ui::Image& Plate(Node& parent, std::string name, Vec2 position, Vec2 size, Color color = kCloud,
                 float radius = kCornerRadius);
/// A rounded sheet with a soft shadow. Its children are "Shadow" and "Face"; it takes no pointers.
Node& Card(Node& parent, std::string name, Vec2 position, Vec2 size, Color color = kPaper);
/// Dims and shields all of the parent.
Node& Dimmer(Node& parent, std::string name, Color color = kDim);
/// A dimmer of that name with a card that pops up in its middle. Answers the card.
Node& Modal(Node& canvas, std::string name, Vec2 size = {820, 760});
/// The node that shows and hides the whole modal.
inline Node& ModalOf(Node& card) {
    return *card.Parent();
}

/// A capsule named "Pill" with a text in it. Answers the text, whose node is a child of the capsule.
ui::Text& Pill(Node& parent, std::string_view text, Vec2 position, Vec2 size = {300, 84}, Color color = kInk);
/// A capsule with a picture at its left end, for a balance or a record. Answers the text.
ui::Text& Counter(Node& parent, Prize prize, std::string_view text, Vec2 position, float width = 250,
                  Color color = kInk);
/// A small disc named "Badge" with a number or a "!", for the corner of a button. Answers the text.
ui::Text& Badge(Node& parent, std::string_view text, Vec2 position, Color color = kCoral, float size = 56);
/// The same in grape with a play mark: what it sits on costs a video.
Node& VideoBadge(Node& parent, Vec2 position, float size = 60);

}  // namespace kit
