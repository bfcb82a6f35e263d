#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

// Each of these adds a child to `parent`. A position is from the parent's centre to the child's, in canvas units.
namespace ui {

/// An empty frame.
Node& AddPanel(Node& parent, std::string name, Vec2 position, Vec2 size);
/// An empty frame that fills its parent.
Node& AddPanel(Node& parent, std::string name);

/// Any component on a frame of its own: `Add<Button>(card, "Skip", {0, -200}, {400, 140})` is an unseen button.
template <class T>
T& Add(Node& parent, std::string name, Vec2 position, Vec2 size) {
    return AddPanel(parent, std::move(name), position, size).Add<T>();
}
/// The same, filling its parent.
template <class T>
T& Add(Node& parent, std::string name) {
    return AddPanel(parent, std::move(name)).Add<T>();
}

Image& AddImage(Node& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size, Color color = kWhite);
/// Filling its parent.
Image& AddImage(Node& parent, std::string name, Sprite sprite, Color color = kWhite);
/// Centred on the position, in a frame of no size.
Text& AddText(Node& parent, std::string name, std::string_view text, Vec2 position, float size, Color color = kWhite);

/// Puts an image on the node itself.
Image& Paint(Node& node, Sprite sprite, Color color = kWhite);

}  // namespace ui
