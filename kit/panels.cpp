/*
 * Builds the surfaces that other widgets stand on, and small shapes with a text or a picture on
 * them. Card and Modal share Sheet, Badge and VideoBadge share Disc, and Counter is a Pill that is
 * renamed, refitted and given a picture. Where a function answers a text, its shape is that text's
 * parent node.
 */
#include "kit/panels.h"

#include "engine/ui/build.h"
#include "kit/labels.h"
#include "kit/motion.h"

namespace kit {
namespace {

constexpr float kShadowBlur = 36;
constexpr float kShadowDrop = 14;
constexpr Color kShadowColor = kInk.WithAlpha(0.22f);
constexpr float kModalRadius = 56;
constexpr float kCounterHeight = 88;
constexpr float kCounterPicture = 66;
constexpr float kCounterEndRoom = 24;

Node& Sheet(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, float radius) {
    Node& card = ui::AddPanel(parent, std::move(name), position, size);
    // Added before the face, so that it lies beneath it.
    ui::Image& shadow = ui::AddImage(card, "Shadow", Sprite::Shadow(radius, kShadowBlur), kShadowColor);
    ui::FrameOf(shadow).Stretch(Vec2(-kShadowBlur * 0.6f)).SetAnchoredPosition({0, -kShadowDrop});
    ui::AddImage(card, "Face", Sprite::RoundedRect(radius), color);
    return card;
}

Node& Disc(Node& parent, Vec2 position, Color color, float size) {
    return ui::AddImage(parent, "Badge", Sprite::Circle(), position, Vec2(size), color).node();
}

}  // namespace

void Wash::Draw(DrawList& list) {
    const Rect box = Box();
    const Color top = ShownColor();
    // Multiplied by the top's alpha, so that both ends fade together: at a top alpha of 0.5, a
    // solid bottom is drawn at 0.5. A translucent top therefore thins the bottom too.
    const Color low = bottom.WithAlpha(bottom.a * top.a);
    const auto corner = [&box](Vec2 at, Color color) { return DrawList::Corner{WithZ(box.At(at)), at, color}; };
    list.AddQuad({}, {corner(ui::kTopLeft, top), corner(ui::kTopRight, top), corner(ui::kBottomRight, low),
                      corner(ui::kBottomLeft, low)});
}

Wash& Backdrop(Node& parent, Color top, Color bottom) {
    Wash& wash = ui::Add<Wash>(parent, "Backdrop");
    wash.SetTint(top);
    wash.bottom = bottom;
    return wash;
}

ui::Image& Plate(Node& parent, std::string name, Vec2 position, Vec2 size, Color color, float radius) {
    return ui::AddImage(parent, std::move(name), Sprite::RoundedRect(radius), position, size, color);
}

Node& Card(Node& parent, std::string name, Vec2 position, Vec2 size, Color color) {
    return Sheet(parent, std::move(name), position, size, color, kCornerRadius);
}

Node& Dimmer(Node& parent, std::string name, Color color) {
    return ui::AddImage(parent, std::move(name), {}, color).TakePointers().node();
}

Node& Modal(Node& canvas, std::string name, Vec2 size) {
    Node& dim = Dimmer(canvas, std::move(name));
    // DimIn reads the dim's alpha as it is enabled and then clears it, so the colour must be set
    // before this. PopIn goes on the card alone, which keeps its scaling off the dim.
    dim.Add<DimIn>();
    Node& card = Sheet(dim, "Card", {}, size, kPaper, kModalRadius);
    card.Add<PopIn>();
    return card;
}

ui::Text& Pill(Node& parent, std::string_view text, Vec2 position, Vec2 size, Color color) {
    Node& pill = Plate(parent, "Pill", position, size, color, size.y / 2).node();
    // Half the height, within the limits: a pill 84 high gets 42, and one 60 high gets 32 rather
    // than 30. The text's room leaves out a quarter of the height at each end, but is at least 70%
    // of the width.
    return Label(pill, text, {}, Clamp(size.y / 2, kSmallSize, kButtonTextSize), TextOn(color))
        .ShrinkToFit(std::max(size.x - size.y / 2, size.x * 0.7f));
}

ui::Text& Counter(Node& parent, Prize prize, std::string_view text, Vec2 position, float width, Color color) {
    ui::Text& label = Pill(parent, text, position, {width, kCounterHeight}, color);
    // Replaces the size and the fit that Pill chose. At a width of 250 the text has 138, which
    // leaves 88 on the left for the picture and 24 on the right.
    label.SetSize(kBodySize).ShrinkToFit(width - kCounterHeight - kCounterEndRoom);
    // Moves the text to the middle of that room, 32 right of centre.
    ui::FrameOf(label).SetAnchoredPosition({(kCounterHeight - kCounterEndRoom) / 2, 0});
    // At a width of 250 the picture's centre is at -79, so it covers -112 to -46 of a capsule that
    // begins at -125.
    Picture(label.node().Parent()->SetName("Counter"), prize, {(kCounterHeight - width) / 2 + 2, 0}, kCounterPicture);
    return label;
}

ui::Text& Badge(Node& parent, std::string_view text, Vec2 position, Color color, float size) {
    // A disc of 56 gets letters of about 35, which shrink when the text is wider than about 48.
    return Label(Disc(parent, position, color, size), text, {}, size * 0.62f, TextOn(color)).ShrinkToFit(size * 0.86f);
}

Node& VideoBadge(Node& parent, Vec2 position, float size) {
    Node& badge = Disc(parent, position, kGrape, size);
    Glyph(badge, Icon::Play, {}, size * 0.56f, kWhite);
    return badge;
}

}  // namespace kit
