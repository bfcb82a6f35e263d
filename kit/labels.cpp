/*
 * Builds the text widgets on ui::AddText and keeps a line of two parts centred. Title, Heading and
 * Prompt shrink to the room that RoomIn finds around their position, Body and Small wrap at it,
 * and Label sets no limit. Row works after building: it remembers what its two graphics said when
 * last arranged, and lays them out again when either says something else.
 */
#include "kit/labels.h"

#include "engine/ui/build.h"
#include "kit/layout.h"
#include "kit/motion.h"

namespace kit {
namespace {

constexpr float kOutlineShare = 0.075f;  // of the letter size
constexpr float kShadowShare = 0.045f;
constexpr float kSpacingShare = 0.04f;

/// The width that a label centred at x has inside its parent's margins.
float RoomIn(const Node& parent, float x) {
    const ui::Frame* frame = parent.Get<ui::Frame>();
    // A parent without a frame, or with one no wider than a touch target, counts as wide as the
    // canvas; a frame of no size would otherwise leave no room.
    const float width = frame && frame->Size().x > kTouchSize ? frame->Size().x : kCanvasSize.x;
    // An offset costs room on both sides, because a centred label reaches the nearer edge first.
    // In a parent 820 wide, x = 100 leaves 820 - 2 * (100 + 40) = 540.
    return std::max(width - 2 * (std::abs(x) + kMargin), kTouchSize);
}

/// How wide a graphic of a row reads: a text by its letters, within its frame when it has one; anything else by its
/// frame.
float WidthInRow(const ui::Graphic& graphic) {
    const float frame = ui::FrameOf(graphic).Size().x;
    const auto* text = dynamic_cast<const ui::Text*>(&graphic);
    if (!text) return frame;
    const float letters = text->PreferredSize().x;
    return frame > 0 ? std::min(letters, frame) : letters;
}

/// What a graphic of a row says: a text its letters, anything else nothing.
const std::string& Says(const ui::Graphic& graphic) {
    // Static, because a reference to it is returned.
    static const std::string kNothing;
    const auto* text = dynamic_cast<const ui::Text*>(&graphic);
    return text ? text->Value() : kNothing;
}

}  // namespace

ui::Text& Title(Node& parent, std::string_view text, Vec2 position, Color color) {
    return ui::AddText(parent, "Title", text, position, kTitleSize, color).ShrinkToFit(RoomIn(parent, position.x));
}

ui::Text& Heading(Node& parent, std::string_view text, Vec2 position, Color color) {
    return ui::AddText(parent, "Heading", text, position, kHeadingSize, color).ShrinkToFit(RoomIn(parent, position.x));
}

ui::Text& Body(Node& parent, std::string_view text, Vec2 position, Color color) {
    return ui::AddText(parent, "Body", text, position, kBodySize, color).Wrap(RoomIn(parent, position.x));
}

ui::Text& Small(Node& parent, std::string_view text, Vec2 position, Color color) {
    return ui::AddText(parent, "Small", text, position, kSmallSize, color).Wrap(RoomIn(parent, position.x));
}

ui::Text& Label(Node& parent, std::string_view text, Vec2 position, float size, Color color) {
    return ui::AddText(parent, "Label", text, position, size, color);
}

ui::Text& Outlined(Node& parent, std::string_view text, Vec2 position, float size) {
    ui::Text& label = Label(parent, text, position, size, kPaper);
    label.Style().letterSpacing = size * kSpacingShare;
    return label.SetOutline(size * kOutlineShare, kInk).SetShadow({0, -size * kShadowShare}, kInk);
}

ui::Text& Prompt(Node& parent, std::string_view text, Vec2 position) {
    ui::Text& label = Outlined(parent, text, position, kPromptSize).ShrinkToFit(RoomIn(parent, position.x));
    label.node().SetName("Prompt").Add<Pulse>();
    return label;
}

void Row::Arrange() {
    if (!lead || !label) return;
    // Only these strings are compared later, so after a change of gap, of a frame's size or of an
    // image, call Arrange by hand.
    arrangedLead = Says(*lead);
    arrangedFor = label->Value();
    ui::Frame& leadFrame = ui::FrameOf(*lead);
    ui::Frame& labelFrame = ui::FrameOf(*label);
    const float leadWidth = WidthInRow(*lead);
    const float labelWidth = WidthInRow(*label);
    const float spacing = label->Value().empty() ? 0 : gap;
    const float y = labelFrame.AnchoredPosition().y;
    // Each part moves by half of the other's width and half of the spacing. A lead of 60 and a
    // label of 200 with a gap of 18 go to -109 and 39, and the line runs from -139 to 139. Both
    // take the label's height.
    leadFrame.SetAnchoredPosition({-(labelWidth + spacing) / 2, y});
    labelFrame.SetAnchoredPosition({(leadWidth + spacing) / 2, y});
}

void Row::LateUpdate() {
    if (lead && label && (label->Value() != arrangedFor || Says(*lead) != arrangedLead)) Arrange();
}

}  // namespace kit
