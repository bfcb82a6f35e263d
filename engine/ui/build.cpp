/*
 * Builds child nodes that carry a frame, and puts images and texts on them. The overloads with a
 * position and size place the frame from the parent's centre, while those without stretch it over
 * the parent.
 */
#include "engine/ui/build.h"

namespace ui {

Node& AddPanel(Node& parent, std::string name, Vec2 position, Vec2 size) {
    return parent.AddChild(std::move(name)).Add<Frame>().SetSize(size).SetAnchoredPosition(position).node();
}

Node& AddPanel(Node& parent, std::string name) {
    // Below a parent without a frame there is nothing to stretch over, so the size comes out as
    // zero.
    return parent.AddChild(std::move(name)).Add<Frame>().Stretch().node();
}

Image& AddImage(Node& parent, std::string name, Sprite sprite, Vec2 position, Vec2 size, Color color) {
    return Paint(AddPanel(parent, std::move(name), position, size), std::move(sprite), color);
}

Image& AddImage(Node& parent, std::string name, Sprite sprite, Color color) {
    return Paint(AddPanel(parent, std::move(name)), std::move(sprite), color);
}

Text& AddText(Node& parent, std::string name, std::string_view text, Vec2 position, float size, Color color) {
    Text& label = Add<Text>(parent, std::move(name), position, {});
    label.SetTint(color);
    return label.SetText(text).SetSize(size);
}

Image& Paint(Node& node, Sprite sprite, Color color) {
    Image& image = node.Add<Image>();
    image.sprite = std::move(sprite);
    image.SetTint(color);
    return image;
}

}  // namespace ui
