/*
 * Turns a string with optional colour markup into quads, one for each drawn character. Layout
 * reads the characters, breaks them into lines, shrinks and breaks them again until they fit, then
 * places each quad and raises onLayout. Its result is kept until the text, the style or the box
 * changes, or Invalidate is called. PlainText and Measure run the same first steps on vectors of
 * their own, so they leave the kept layout alone.
 */
#include "engine/render/text_block.h"

#include "engine/core/strings.h"
#include "engine/render/font.h"

namespace {

constexpr float kItalicSlant = 0.2f;
constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.2f;

// A half-open range of quads. Lines leave no gaps: each begins where the one before ends. The
// width leaves out trailing blanks and the last letter's spacing, so that neither shifts the
// alignment.
struct Line {
    size_t begin;
    size_t end;
    float width;
};

// Names are matched exactly, so the caller must pass lower case, as ReadCharacters does.
std::optional<Color> ParseColor(std::string_view name) {
    static constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},   {"red", 0xFF0000},    {"green", 0x008000},
        {"blue", 0x0000FF},  {"yellow", 0xFFFF00},  {"orange", 0xFFA500}, {"purple", 0x800080},
        {"cyan", 0x00FFFF},  {"magenta", 0xFF00FF}, {"grey", 0x808080}};
    for (const auto& [known, rgb] : kNamed) {
        if (name == known) return Color::Hex(rgb);
    }
    return Color::Parse(name);
}

/// Whether this is a tag that we know; a colour tag acts on the stack.
bool ApplyTag(const std::string& tag, std::vector<Color>& colors) {
    if (tag.starts_with("color=")) {
        const auto color = ParseColor(ReplaceAll(tag.substr(6), "\"", ""));
        if (color) colors.push_back(*color);
        // A colour that cannot be read makes the tag unknown, and it is then drawn as text.
        return color.has_value();
    }
    if (tag == "/color" && !colors.empty()) colors.pop_back();
    return tag == "/color" || tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag == "/size" ||
           tag.starts_with("size=");
}

void ReadCharacters(std::string_view text, bool markup, std::vector<TextQuad>& quads) {
    const std::u32string points = DecodeUtf8(text);
    std::vector<Color> colors;
    quads.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        // A "<" with no ">" after it is plain text. After an unknown tag only the "<" is kept and
        // reading goes on behind it, so "<<b>" gives "<".
        const size_t close = markup && points[i] == U'<' ? points.find(U'>', i) : points.npos;
        if (close != points.npos && ApplyTag(ToLower(EncodeUtf8(points.substr(i + 1, close - i - 1))), colors)) {
            i = close;
        } else {
            quads.push_back({points[i], {}, colors.empty() ? std::nullopt : std::optional(colors.back())});
        }
    }
}

// Letter spacing is given for the full size and shrinks with the letters: 4.2 at size 42 becomes
// 2.1 at size 21. The style's size must not be 0.
float Advance(char32_t character, const TextStyle& style, float size) {
    return (Font::Find(character).advance + style.letterSpacing / style.size) * size;
}

/// A width of 0 breaks at line feeds only.
std::vector<Line> BreakLines(std::span<const TextQuad> quads, const TextStyle& style, float size, float width) {
    constexpr char32_t kFirstIdeograph = 0x2E80;
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> upToLastGap;
    float pen = 0;
    while (line.end < quads.size()) {
        const char32_t character = quads[line.end].character;
        // An ideograph may start a line, so the gap lies before it. Were the gap allowed at the
        // line's own start, an overflow there would push empty lines for ever.
        if (character >= kFirstIdeograph && line.end > line.begin) upToLastGap = line;
        pen += Advance(character, style, size);
        // Blanks may hang over the edge, and a word with no gap before it stays whole and
        // overflows.
        const bool overflows = width > 0 && pen > width && character > U' ' && upToLastGap;
        ++line.end;
        if (character > U' ') line.width = pen - style.letterSpacing / style.size * size;
        if (character == U' ') upToLastGap = line;
        if (character != U'\n' && !overflows) continue;
        // On overflow the line goes back to its last gap, and what follows is read again. With
        // advances of 10 and a width of 60, "abc def" overflows at "f": the first line keeps "abc
        // " with a width of 30, and the next starts at "d".
        lines.push_back(overflows ? *upToLastGap : line);
        line = {lines.back().end, lines.back().end, 0};
        upToLastGap.reset();
        pen = 0;
    }
    lines.push_back(line);
    return lines;
}

// Line spacing counts only between lines: two lines at 1.5 take 2.5 line heights. There must be at
// least one line.
Vec2 Extent(const std::vector<Line>& lines, const TextStyle& style, float size) {
    return {std::ranges::max(lines, {}, &Line::width).width,
            ((lines.size() - 1) * style.lineSpacing + 1) * Font::kLineHeight * size};
}

}  // namespace

void TextBlock::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    stale = true;
}

std::string TextBlock::PlainText() const {
    std::vector<TextQuad> characters;
    ReadCharacters(text, style.markup, characters);
    std::u32string points;
    for (const TextQuad& quad : characters) points += quad.character;
    return EncodeUtf8(points);
}

Vec2 TextBlock::Measure(float width) const {
    if (text.empty() || style.size <= 0) return {};
    std::vector<TextQuad> characters;
    ReadCharacters(text, style.markup, characters);
    return Extent(BreakLines(characters, style, style.size, width), style, style.size);
}

std::span<const TextQuad> TextBlock::Layout(const Rect& box) {
    if (!stale && box == laidOutBox && style == laidOutStyle) return quads;
    stale = false;
    laidOutBox = box;
    laidOutStyle = style;
    // Without a positive size there are no quads, which also keeps Advance from dividing by 0.
    ReadCharacters(style.size > 0 ? text : "", style.markup, quads);

    std::vector<Line> lines;
    Vec2 extent;
    for (fittedSize = style.size;; fittedSize *= kShrinkStep) {
        lines = BreakLines(quads, style, fittedSize, style.wrap ? box.Width() : 0);
        extent = Extent(lines, style, fittedSize);
        const bool fits =
            extent.x <= box.Width() && (lines.size() == 1 || box.Height() <= 0 || extent.y <= box.Height());
        if (fits || !style.shrinkToFit || box.Width() <= 0 || fittedSize <= style.size * kSmallestShrink) break;
    }

    // The enums' order matters: 0, 1 and 2 become shares of 0, 0.5 and 1 of the free space, which
    // is negative when the text overflows.
    const float across = static_cast<float>(style.align) / 2;
    const float down = static_cast<float>(style.verticalAlign) / 2;
    // Capitals sit in the middle of their line.
    float baseline =
        box.max.y - (box.Height() - extent.y) * down - (Font::kLineHeight + Font::kCapHeight) / 2 * fittedSize;
    for (const Line& line : lines) {
        float pen = box.min.x + (box.Width() - line.width) * across;
        for (TextQuad& quad : std::span(quads).subspan(line.begin, line.end - line.begin)) {
            const Rect& shape = Font::Find(quad.character).box;
            quad.corners = {shape.At({0, 1}), shape.max, shape.At({1, 0}), shape.min};
            for (Vec2& corner : quad.corners) {
                // Slants about the baseline: a corner 0.5 above it moves right by 0.1 of the
                // letter size, and one below it moves left.
                if (style.italic) corner.x += corner.y * kItalicSlant;
                corner = Vec2{pen, baseline} + corner * fittedSize;
            }
            pen += Advance(quad.character, style, fittedSize);
        }
        baseline -= Font::kLineHeight * style.lineSpacing * fittedSize;
    }
    onLayout.Raise(quads);
    return quads;
}
