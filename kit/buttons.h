#pragma once

#include "engine/ui/button.h"
#include "kit/icons.h"

// A button has a lip, shrinks while pressed, turns to mist while not interactable, and can be touched over at least
// 140 × 140. Its node carries the face image, and the children "Label" and "Icon" where it has them. It is named after
// its caption until `OnClick` names it.
namespace kit {

inline constexpr Vec2 kButtonSize{600, 150};
inline constexpr float kIconButtonSize = 124;
/// How much a button shrinks under a finger; a plain `ui::Button` that stands among kit buttons takes it too.
inline constexpr float kPressedScale = 0.94f;

/// Mint: one to a screen.
ui::Button& PrimaryButton(Node& parent, std::string_view caption, Vec2 position, Vec2 size = kButtonSize);
ui::Button& QuietButton(Node& parent, std::string_view caption, Vec2 position, Vec2 size = kButtonSize);
/// Grape, with a play mark.
ui::Button& VideoButton(Node& parent, std::string_view caption, Vec2 position, Vec2 size = kButtonSize);
/// With an empty caption it is a tile to put pictures on.
ui::Button& ColorButton(Node& parent, std::string_view caption, Vec2 position, Color color, Vec2 size = kButtonSize);
/// Round.
ui::Button& IconButton(Node& parent, Icon icon, Vec2 position, Color color = kPaper, float size = kIconButtonSize);
/// Only a caption, for "NO THANKS".
ui::Button& TextButton(Node& parent, std::string_view caption, Vec2 position, Color color = kSlate);
/// The way back to the hub, named "BackMM", in its place at the top left of a canvas or a panel that fills it.
ui::Button& BackButton(Node& canvas);
/// A cross on the top right corner of a card.
ui::Button& CloseButton(Node& card);

/// Puts a picture before the caption.
ui::Button& WithIcon(ui::Button& button, Icon icon);
ui::Button& WithIcon(ui::Button& button, Prize prize);
/// Both throw when the control has none.
ui::Text& CaptionOf(const ui::Control& control);
ui::Image& IconOf(const ui::Control& control);

/// A row with a caption at the left and a switch at the right.
ui::Toggle& Toggle(Node& parent, std::string_view caption, Vec2 position, float width = kButtonSize.x);
/// A round button that shows one of two glyphs.
ui::Toggle& IconToggle(Node& parent, Icon on, Icon off, Vec2 position, Color color = kPaper,
                       float size = kIconButtonSize);
/// A star that is lit while on, for a rating.
ui::Toggle& StarToggle(Node& parent, Vec2 position, float size = 120);

}  // namespace kit
