#pragma once

#include "engine/render/renderer.h"
#include "engine/ui/frame.h"

namespace ui {

/// Something drawn into its node's frame. Its colour is the renderer's `Tint`.
class Graphic : public Renderer {
public:
    /// Off unless set, so that no picture or label swallows a tap by accident.
    bool takesPointers = false;

    /// A second colour that multiplies the tint; a control darkens its face with it.
    Color Shade() const { return shade; }
    void SetShade(Color value) { shade = value; }
    /// Shown in place of the tint, whose alpha still counts.
    void SetStandInColor(std::optional<Color> value) { standIn = value; }
    Color ShownColor() const { return (standIn ? standIn->WithAlpha(standIn->a * Alpha()) : Tint()) * shade; }

protected:
    void OnAdded() override { frame = node().GetOrAdd<Frame>(); }
    Rect Box() const { return frame->LocalRect(); }

private:
    Ref<Frame> frame;
    Color shade = kWhite;
    std::optional<Color> standIn;
};

/// A sprite, or without one a plain rectangle.
class Image : public Graphic {
public:
    Sprite sprite;
    SpriteStyle style;

    float FillAmount() const { return style.fill.amount; }
    /// Clamped to 0..1.
    Image& SetFillAmount(float amount);
    Image& SetFill(Fill::Way way, float amount = 1);
    Image& KeepAspect();
    Image& TakePointers();

    void Draw(DrawList& list) override;
};

/// Aligned in its frame, which it may overflow; a frame of no size is a point to align on.
class Text : public Graphic {
public:
    const std::string& Value() const { return block.Text(); }
    Text& SetText(std::string_view text);
    Text& SetNumber(long long number);

    TextStyle& Style() { return block.style; }
    Text& SetSize(float size);
    Text& SetAlign(Align align, VerticalAlign verticalAlign = VerticalAlign::Middle);
    Text& SetOutline(float width, Color color);
    Text& SetShadow(Vec2 offset, Color color);
    Text& SetMarkup(bool on);
    /// Gives the frame that width, and breaks lines at it.
    Text& Wrap(float width);
    /// Gives the frame that width, and makes the letters smaller where they would not fit it.
    Text& ShrinkToFit(float width);

    /// The size that the text takes.
    Vec2 PreferredSize() const { return block.Measure(block.style.wrap ? Box().Width() : 0); }
    /// For the hook on its quads.
    TextBlock& Block() { return block; }
    const TextBlock& Block() const { return block; }
    /// In the node's own space, one for each character.
    std::span<const TextQuad> Quads() { return block.Layout(Box()); }

    void Draw(DrawList& list) override;

private:
    TextBlock block;
};

}  // namespace ui
