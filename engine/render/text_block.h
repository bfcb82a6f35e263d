#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/event.h"

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in the units of the text's node.
struct TextStyle {
    float size = 42;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// These two need a box with a width.
    bool wrap = false;
    bool shrinkToFit = false;
    float lineSpacing = 1;
    float letterSpacing = 0;
    float outlineWidth = 0;
    Color outlineColor = kBlack;
    Vec2 shadowOffset;
    Color shadowColor = kClear;
    bool italic = false;
    /// `<color=#RRGGBB[AA]>` or a colour's name; `<b>`, `<i>` and `<size=…>` are dropped.
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// Where one character is drawn. Blanks and line feeds have one too, with no area.
struct TextQuad {
    char32_t character = 0;
    std::array<Vec2, 4> corners;  // top left, top right, bottom right, bottom left
    std::optional<Color> color;   // from markup
};

/// A text laid out in the app's font, with fallback fonts for other scripts. It needs no GL context.
class TextBlock {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// Without markup.
    std::string PlainText() const;

    TextStyle style;
    /// Raised after each new layout; a listener may move the quads.
    Event<std::span<TextQuad>> onLayout;
    /// Has the next use lay the text out anew.
    void Invalidate() { stale = true; }

    /// The size it would take, wrapped at `width` if that is above 0.
    Vec2 Measure(float width = 0) const;
    /// Aligned in the box, which it may overflow. An empty box is a point to align on. Kept until something changes.
    std::span<const TextQuad> Layout(const Rect& box);
    /// The letter size of the last layout, after shrinking.
    float FittedSize() const { return fittedSize; }

private:
    std::string text;
    std::vector<TextQuad> quads;
    TextStyle laidOutStyle;
    Rect laidOutBox;
    float fittedSize = 0;
    bool stale = true;
};
