#pragma once

#include "engine/ui/canvas.h"

namespace kit {

inline constexpr Vec2 kCanvasSize{1080, 1920};

/// A new root with the standard canvas: 1080 wide, at least 1920 high, above everything that cameras draw.
Node& Canvas(std::string name, int order = 0);
/// The same below a node.
Node& Canvas(Node& parent, std::string name, int order = 0);

/// The position of a point measured from the top left of the 1080 × 1920 canvas.
constexpr Vec2 At(float x, float fromTop) {
    return {x - kCanvasSize.x / 2, kCanvasSize.y / 2 - fromTop};
}

/// What a widget keeps its distance from on a taller screen. Unpinned, it follows the middle.
enum class Edge { Top, Middle, Bottom, Nearest };

/// For a child of the canvas, or of a panel that fills it. Pin it once, after placing it.
Node& Pin(Node& node, Edge edge = Edge::Nearest);

/// The node at or above this one whose parent is as large as the canvas.
Node& WidgetOf(Node& part);

/// Pins the whole widget that a part belongs to, and hands the part back.
template <std::derived_from<Component> Part>
Part& Pin(Part& part, Edge edge = Edge::Nearest) {
    Pin(WidgetOf(part.node()), edge);
    return part;
}

// What the shell puts over the games. Controls stay out of these.
inline constexpr Rect kBackButtonPlace{At(20, 160), At(160, 20)};  // follows the top
inline constexpr Rect kPlayAdPlace{At(910, 360), At(1060, 170)};   // follows the top
inline constexpr Rect kMenuAdPlace{At(910, 1055), At(1060, 865)};  // follows the middle
inline constexpr Rect kBannerPlace{At(0, 1920), At(1080, 1770)};   // follows the bottom

}  // namespace kit
