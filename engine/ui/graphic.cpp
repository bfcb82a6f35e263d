/*
 * Sets the style of images and texts and hands them to the draw list. The setters store values and
 * return the object for chaining; Draw reads them later, with the frame's rectangle and the shown
 * colour, and skips what is fully transparent.
 */
#include "engine/ui/graphic.h"

namespace ui {

Image& Image::SetFillAmount(float amount) {
    // 1.5 becomes 1 and -0.2 becomes 0; NaN fails the comparison and becomes 0 too.
    style.fill.amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    return *this;
}

Image& Image::SetFill(Fill::Way way, float amount) {
    style.fill.way = way;
    return SetFillAmount(amount);
}

Image& Image::KeepAspect() {
    style.keepAspect = true;
    return *this;
}

Image& Image::TakePointers() {
    takesPointers = true;
    return *this;
}

void Image::Draw(DrawList& list) {
    const Rect box = Box();
    const Color color = ShownColor();
    if (color.a > 0 && box.Width() > 0 && box.Height() > 0) list.AddSprite(sprite, box, color, style);
}

Text& Text::SetText(std::string_view text) {
    block.SetText(text);
    return *this;
}

Text& Text::SetNumber(long long number) {
    return SetText(std::to_string(number));
}

Text& Text::SetSize(float size) {
    block.style.size = size;
    return *this;
}

Text& Text::SetAlign(Align align, VerticalAlign verticalAlign) {
    block.style.align = align;
    block.style.verticalAlign = verticalAlign;
    return *this;
}

Text& Text::SetOutline(float width, Color color) {
    block.style.outlineWidth = width;
    block.style.outlineColor = color;
    return *this;
}

Text& Text::SetShadow(Vec2 offset, Color color) {
    block.style.shadowOffset = offset;
    block.style.shadowColor = color;
    return *this;
}

Text& Text::SetMarkup(bool on) {
    block.style.markup = on;
    return *this;
}

Text& Text::Wrap(float width) {
    block.style.wrap = true;
    // The height stays as it was. PreferredSize measures against this width while wrapping is on.
    FrameOf(*this).SetWidth(width);
    return *this;
}

Text& Text::ShrinkToFit(float width) {
    block.style.shrinkToFit = true;
    FrameOf(*this).SetWidth(width);
    return *this;
}

void Text::Draw(DrawList& list) {
    const Color color = ShownColor();
    // Unlike an image, text is drawn in an empty box too, since AddText gives its frame no size.
    if (color.a > 0) list.AddText(block, Box(), color);
}

}  // namespace ui
