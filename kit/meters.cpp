/*
 * Builds meters from a track and a fill laid over it. SliderBar turns a ProgressBar into a slider,
 * and Slider adds a knob to that. StarRow puts a coloured picture on each silhouette, and PrizeRow
 * shows or hides those pictures. InputField sets its text and its placeholder on one plate.
 */
#include "kit/meters.h"

#include "engine/ui/build.h"
#include "kit/labels.h"
#include "kit/panels.h"

namespace kit {
namespace {

constexpr float kRingThickness = 0.2f;  // of the radius
constexpr float kSliderHeight = 28;
constexpr float kKnobSize = 72;
constexpr float kPrizeSpacing = 1.12f;  // from one to the next, in sizes

/// A fill that keeps both ends round as it grows from the left. Its length is the share that it shows, so that it
/// agrees with any percentage printed beside it, but never shorter than one round end.
class CapsuleFill final : public ui::Image {
    void Draw(DrawList& list) override {
        // An empty fill is left to the base class, since the shortest capsule below would show as
        // progress.
        if (style.fill.way != Fill::Way::FromLeft || FillAmount() <= 0) return Image::Draw(list);
        Rect box = Box();
        // In a bar of 600 by 36, a share of 0.5 is 300 long, while 0.02 would be 12 and is drawn
        // 36 long. The inner minimum keeps a box that is narrower than high from being overrun.
        box.max.x = box.min.x + std::max(std::min(box.Height(), box.Width()), box.Width() * FillAmount());
        if (box.Width() > 0) list.AddSprite(sprite, box, ShownColor());
    }
};

}  // namespace

ui::Image& ProgressBar(Node& parent, Vec2 position, Vec2 size, Color color) {
    ui::Image& track = Plate(parent, "Track", position, size, kTrack, std::min(size.x, size.y) / 2);
    auto& fill = ui::Add<CapsuleFill>(track.node(), "Fill");
    // The same sprite as the track, so that the round ends match.
    fill.sprite = track.sprite;
    fill.SetTint(color);
    return fill.SetFillAmount(0);
}

ui::Image& CountdownRing(Node& parent, Vec2 position, float size, Color color) {
    ui::Image& track = ui::AddImage(parent, "Ring", Sprite::Ring(kRingThickness), position, Vec2(size), kTrack);
    return ui::AddImage(track.node(), "Fill", track.sprite, color).SetFill(Fill::Way::Clockwise);
}

ui::Slider& SliderBar(Node& parent, Vec2 position, Vec2 size, Color color) {
    // The fill amount stays full, because the slider is given the fill's frame to work on instead.
    Node& fill = ProgressBar(parent, position, size, color).SetFillAmount(1).node();
    // The slider sits on the track, which loses the name "Track" here.
    auto& slider = fill.Parent()->SetName("Slider").Add<ui::Slider>();
    slider.fill = ui::FrameOf(fill);
    slider.narrowestFill = size.y;
    slider.SetEnabled(false);
    return slider.SetValue(0);
}

ui::Slider& Slider(Node& parent, Vec2 position, float width, Color color) {
    ui::Slider& slider = SliderBar(parent, position, {width, kSliderHeight}, color);
    Node& knob = ui::AddImage(slider.node(), "Knob", Sprite::Circle(), {}, Vec2(kKnobSize), color).node();
    ui::AddImage(knob, "Dot", Sprite::Circle(), {}, Vec2(kKnobSize / 2));
    slider.handle = ui::FrameOf(knob);
    // Reaches 36 past each end, half a knob, and makes the thin bar as high as a touch target.
    slider.minimumSize = {width + kKnobSize, kTouchSize};
    // SliderBar left it disabled; it is enabled once its handle and touch area are set.
    slider.SetEnabled(true);
    return slider.SetValue(0);
}

ui::InputField& InputField(Node& parent, std::string_view placeholder, Vec2 position, Vec2 size) {
    Node& well = Plate(parent, "InputField", position, size).node();
    auto& field = well.Add<ui::InputField>();
    field.minimumSize = Vec2(kTouchSize);
    field.label = Label(well, {}, {}, kBodySize).ShrinkToFit(size.x - kMargin);
    field.placeholder =
        Label(well, placeholder, {}, kBodySize, kSlate).ShrinkToFit(size.x - kMargin).node().SetName("Placeholder");
    return field;
}

void PrizeRow::SetWon(int count) {
    // In a row of three, -1 wins none and 9 wins all.
    const int won = std::clamp(count, 0, node().ChildCount());
    for (int i = 0; i < node().ChildCount(); ++i) Item(i).SetActive(i < won);
}

PrizeRow& StarRow(Node& parent, int count, Vec2 position, float size, Prize prize) {
    // Any prize but a crown or a heart gets a star behind it.
    const Icon silhouette = prize == Prize::Crown ? Icon::Crown : prize == Prize::Heart ? Icon::Heart : Icon::Star;
    const float step = size * kPrizeSpacing;
    auto& row = ui::Add<PrizeRow>(parent, "Stars", position, {step * static_cast<float>(count), size});
    for (int i = 0; i < count; ++i) {
        // Centres the row on its node: three prizes of size 120 stand at -134.4, 0 and 134.4.
        const float x = step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2);
        // The picture has to be the silhouette's first child, where PrizeRow::Item looks for it.
        // Hiding it leaves the silhouette in view.
        Picture(Glyph(row.node(), silhouette, {x, 0}, size, kTrack).node(), prize, {}, size);
    }
    row.SetWon(0);
    return row;
}

}  // namespace kit
