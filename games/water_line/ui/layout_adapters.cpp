/*
 * Copies sizes between frames whose anchors may differ, fits a frame to a camera's view, and
 * spreads the characters of a text. A size is copied as the part beyond the anchor span, so each
 * side's own span is taken off or added. The text spacing hooks into the text block's layout and
 * shifts the quads line by line.
 */
#include "games/water_line/ui/layout_adapters.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"

namespace water_line {
namespace {

constexpr float kUnitsPerWorldUnit = 100;

Vec2 AnchorSpan(const ui::Frame& frame) {
    const Node* parent = frame.node().Parent();
    // Without a parent frame there is nothing to stretch over, so the span is zero, as it is when
    // both anchors coincide.
    const auto* outer = parent ? parent->Get<ui::Frame>() : nullptr;
    return outer ? outer->Size() * (frame.AnchorMax() - frame.AnchorMin()) : Vec2{};
}

void CopySize(const ui::Frame& from, ui::Frame& to) {
    // A frame 500 wide over a span of 400 has 100 beyond it, so a target with a span of 300
    // becomes 400 wide.
    to.SetSize(from.Size() - AnchorSpan(from) + AnchorSpan(to));
}

std::vector<TextSpacing::Line> SplitIntoLines(std::span<const TextQuad> quads) {
    std::vector<TextSpacing::Line> lines;
    int length = 0;
    for (const TextQuad& quad : quads) {
        ++length;
        // A line break closes its line and is counted in it, and the last quad closes whatever is
        // left. "ab\nc" gives lines of three and one, at vertices 0 to 17 and 18 to 23.
        if (quad.character != U'\n' && &quad != &quads.back()) continue;
        lines.emplace_back(lines.empty() ? 0 : lines.back().EndVertexIndex() + 1, std::exchange(length, 0));
    }
    return lines;
}

}  // namespace

void UIAdaptive::Awake() {
    if (!mRectTran) mRectTran = ui::FrameOf(*this);
}

void UIAdaptive::AdaptiveToObject(const ui::Frame& reference) {
    CopySize(reference, *mRectTran);
}

void UIAdaptiveObject::Start() {
    if (adaptiveObjRectTran) AdaptiveToObject(*adaptiveObjRectTran);
}

void UIAdaptiveParent::Start() {
    if (!adaptiveObjRectTran && node().Parent()) adaptiveObjRectTran = node().Parent()->Get<ui::Frame>();
    UIAdaptiveObject::Start();
}

void UIAdaptiveScreen::Awake() {
    UIAdaptive::Awake();
    if (!cam) cam = Camera::Main();
    // Subtracting the world position of the screen's origin leaves the extent alone, wherever the
    // camera stands.
    const Vec2 view = XY(cam->ScreenToWorld(WithZ(Screen::Size())) - cam->ScreenToWorld({}));
    mRectTran->SetSize(view * kUnitsPerWorldUnit + AnchorSpan(*mRectTran));
}

void UIAdaptivePoivt::AdaptiveToObject(const ui::Frame& reference) {
    // Fetched here because this class has no Awake to do it, so it can be called as soon as the
    // component is added.
    mRectTran = ui::FrameOf(*this);
    CopySize(reference, *mRectTran);
}

void TextSpacing::OnEnable() {
    auto* text = node().Get<ui::Text>();
    if (!text) {
        Log::Error("Missing Text component");
        return;
    }
    text->Block().onLayout.Subscribe(*this, [this](std::span<TextQuad> quads) { ModifyMesh(quads); });
    text->Block().Invalidate();
}

void TextSpacing::OnDisable() {
    auto* text = node().Get<ui::Text>();
    if (!text) return;
    text->Block().onLayout.Unsubscribe(*this);
    // Asks for a new layout without the handler, so that the added gaps go away.
    text->Block().Invalidate();
}

void TextSpacing::ModifyMesh(std::span<TextQuad> quads) const {
    for (const Line& line : SplitIntoLines(quads)) {
        float shift = 0;
        for (TextQuad& quad : quads.subspan(line.StartVertexIndex() / Line::kVerticesPerCharacter,
                                            line.VertexCount() / Line::kVerticesPerCharacter)) {
            for (Vec2& corner : quad.corners) corner.x += shift;
            // Grows after each quad, so the first character stays and a spacing of 2 moves the
            // next ones by 2, 4 and 6.
            shift += _textSpacing;
        }
    }
}

}  // namespace water_line
