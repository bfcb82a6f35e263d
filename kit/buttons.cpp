/*
 * Builds the kit's buttons and toggles from shared steps: `Pressable` makes the control with its
 * touch area, `GiveFace` paints it, and a label or glyph goes on top. The primary, quiet and video
 * buttons pass through `ColorButton`. Later changes find the parts by the child names "Label" and
 * "Icon", so `WithIcon` works only on a button that has a caption.
 */
#include "kit/buttons.h"

#include "engine/ui/build.h"
#include "kit/labels.h"
#include "kit/layout.h"
#include "kit/panels.h"

namespace kit {
namespace {

constexpr Color kPressedShade{0.94f, 0.94f, 0.96f};
constexpr Color kDisabledText = Color::Hex(0x6A7194);
constexpr float kLip = 12;               // as drawn in assets/kit/button.svg
constexpr float kRoundLipShare = 0.07f;  // as drawn in assets/kit/button_round.svg
constexpr float kGlyphShare = 0.56f;     // of a round button
constexpr float kCaptionShare = 0.42f;   // of a button's height
constexpr float kCaptionMargin = 26;
constexpr Vec2 kSwitchSize{148, 84};
constexpr float kKnobSize = 64;

template <class Control>
Control& Pressable(Node& parent, std::string_view name, Vec2 position, Vec2 size) {
    Control& control = ui::Add<Control>(parent, std::string(name.empty() ? "Button" : name), position, size);
    // Touches count over this size even where the drawing is smaller, as with the close button's
    // 92.
    control.minimumSize = Vec2(kTouchSize);
    control.pressedScale = kPressedScale;
    return control;
}

void GiveFace(ui::Control& control, Sprite sprite, Color color) {
    control.face = ui::Paint(control.node(), std::move(sprite), color);
    control.pressedShade = kPressedShade;
    control.SetDisabledColor(*control.face, kMist);
}

// Raises the glyph by half the lip to centre it on the face: at size 124 the lip is 8.68, so it
// moves by 4.34.
ui::Image& RoundGlyph(ui::Control& control, Icon icon, Color ground, float size) {
    ui::Image& glyph = Glyph(control.node(), icon, {0, size * kRoundLipShare / 2}, size * kGlyphShare, TextOn(ground));
    control.SetDisabledColor(glyph, kDisabledText);
    return glyph;
}

float IconSizeFor(const ui::Button& button) {
    return CaptionOf(button).Style().size * 1.25f;
}

ui::Button& PutBeforeCaption(ui::Button& button, ui::Image& icon) {
    Row& row = button.node().Add<Row>();
    row.lead = icon;
    row.label = CaptionOf(button);
    // Icon and gap take their share of the label's width first; the caption shrinks into the rest
    // before the row is arranged.
    row.label->ShrinkToFit(ui::FrameOf(*row.label).Size().x - IconSizeFor(button) - row.gap);
    row.Arrange();
    return button;
}

Node& SwitchLook(Node& row, std::string name, Color color, float side) {
    // Sets the switch against the right edge: in a row 600 wide its centre is at (600 - 148) / 2 =
    // 226 and its end at 300.
    const float x = (ui::FrameOf(row).Size().x - kSwitchSize.x) / 2;
    Node& track = Plate(row, std::move(name), {x, 0}, kSwitchSize, color, kSwitchSize.y / 2).node();
    // The knob sits 32 to either side, which leaves 10 between it and the track's end, the same as
    // above and below it.
    ui::AddImage(track, "Knob", Sprite::Circle(), {side * (kSwitchSize.x - kSwitchSize.y) / 2, 0}, Vec2(kKnobSize));
    return track;
}

}  // namespace

ui::Button& ColorButton(Node& parent, std::string_view caption, Vec2 position, Color color, Vec2 size) {
    auto& button = Pressable<ui::Button>(parent, caption, position, size);
    // One border is wider by the lip, so the lip keeps its drawn height when the sprite is
    // stretched.
    GiveFace(button,
             Sprite::Load("kit/button").Sliced(kCornerRadius, kCornerRadius + kLip, kCornerRadius, kCornerRadius),
             color);
    // A height of 150 asks for letters of 63, which are then held between the two text sizes.
    const float letters = Clamp(size.y * kCaptionShare, kSmallSize, kButtonTextSize);
    ui::Text& label = Label(button.node(), caption, {0, kLip / 2}, letters, TextOn(color));
    button.SetDisabledColor(label.ShrinkToFit(size.x - 2 * kCaptionMargin), kDisabledText);
    return button;
}

ui::Button& PrimaryButton(Node& parent, std::string_view caption, Vec2 position, Vec2 size) {
    return ColorButton(parent, caption, position, kMint, size);
}

ui::Button& QuietButton(Node& parent, std::string_view caption, Vec2 position, Vec2 size) {
    return ColorButton(parent, caption, position, kCloud, size);
}

ui::Button& VideoButton(Node& parent, std::string_view caption, Vec2 position, Vec2 size) {
    return WithIcon(ColorButton(parent, caption, position, kDeepGrape, size), Icon::Video);
}

ui::Button& IconButton(Node& parent, Icon icon, Vec2 position, Color color, float size) {
    auto& button = Pressable<ui::Button>(parent, {}, position, Vec2(size));
    GiveFace(button, Sprite::Load("kit/button_round"), color);
    RoundGlyph(button, icon, color, size);
    return button;
}

ui::Button& TextButton(Node& parent, std::string_view caption, Vec2 position, Color color) {
    constexpr Vec2 kSize{520, kTouchSize};
    constexpr float kLetters = 46;
    auto& button = Pressable<ui::Button>(parent, caption, position, kSize);
    button.SetDisabledColor(Label(button.node(), caption, {}, kLetters, color).ShrinkToFit(kSize.x), kMist);
    return button;
}

ui::Button& BackButton(Node& canvas) {
    ui::Button& button = IconButton(canvas, Icon::Back, kBackButtonPlace.Center());
    Pin(button.node().SetName("BackMM"), Edge::Top);
    return button;
}

ui::Button& CloseButton(Node& card) {
    constexpr float kInset = 76;
    constexpr float kSize = 92;
    // The inset runs from the card's corner to the button's centre, so 76 less half of 92 leaves
    // 30 to each edge.
    ui::Button& button = IconButton(card, Icon::Close, Vec2(-kInset), kCloud, kSize);
    ui::FrameOf(button.node().SetName("Close")).SetAnchor(ui::kTopRight);
    return button;
}

ui::Button& WithIcon(ui::Button& button, Icon icon) {
    // Takes the caption's colour, so the two match, and turns to the same colour as the caption
    // when disabled.
    ui::Image& glyph = Glyph(button.node(), icon, {}, IconSizeFor(button), CaptionOf(button).Tint());
    button.SetDisabledColor(glyph, kDisabledText);
    return PutBeforeCaption(button, glyph);
}

ui::Button& WithIcon(ui::Button& button, Prize prize) {
    return PutBeforeCaption(button, Picture(button.node(), prize, {}, IconSizeFor(button)));
}

ui::Text& CaptionOf(const ui::Control& control) {
    // Finds the child by its name, so renaming it breaks this and `WithIcon`.
    return control.node().Child("Label").Need<ui::Text>();
}

ui::Image& IconOf(const ui::Control& control) {
    return control.node().Child("Icon").Need<ui::Image>();
}

ui::Toggle& Toggle(Node& parent, std::string_view caption, Vec2 position, float width) {
    auto& toggle = ui::Add<ui::Toggle>(parent, std::string(caption), position, {width, kTouchSize});
    // In a width of 600 the switch takes 148 + 26 = 174. The caption's room is 426 wide around
    // -87, from -300 to 126, and the switch begins at 152.
    const float switchRoom = kSwitchSize.x + kCaptionMargin;
    Label(toggle.node(), caption, {-switchRoom / 2, 0}, kButtonTextSize)
        .SetAlign(Align::Left)
        .ShrinkToFit(width - switchRoom);
    toggle.whenOn = SwitchLook(toggle.node(), "On", kMint, 1);
    toggle.whenOff = SwitchLook(toggle.node(), "Off", kMist, -1);
    // Set last, when both looks exist, so that the toggle can show the one for off.
    return toggle.SetOnSilently(false);
}

ui::Toggle& IconToggle(Node& parent, Icon on, Icon off, Vec2 position, Color color, float size) {
    auto& toggle = Pressable<ui::Toggle>(parent, "Toggle", position, Vec2(size));
    GiveFace(toggle, Sprite::Load("kit/button_round"), color);
    // Both glyphs stand on the same spot and are renamed, so `IconOf` does not find them.
    toggle.whenOn = RoundGlyph(toggle, on, color, size).node().SetName("On");
    toggle.whenOff = RoundGlyph(toggle, off, color, size).node().SetName("Off");
    return toggle.SetOnSilently(false);
}

ui::Toggle& StarToggle(Node& parent, Vec2 position, float size) {
    auto& toggle = Pressable<ui::Toggle>(parent, "Star", position, Vec2(size));
    toggle.whenOn = Picture(toggle.node(), Prize::Star, {}, size).node().SetName("On");
    toggle.whenOff = Glyph(toggle.node(), Icon::Star, {}, size, kTrack).node().SetName("Off");
    return toggle.SetOnSilently(false);
}

}  // namespace kit
