#pragma once

#include "engine/animation/tween_components.h"
#include "engine/ui/build.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/ui/list_items.h"
#include "games/water_line/ui/overlays.h"
#include "kit/kit.h"

// The pieces that the puzzle's screens share.
namespace water_line {

inline constexpr Color kSheetColor = Color::Hex(0xFFFCF5);
inline constexpr Color kPaleBlue = Color::Hex(0xD3E9FF);

/// The orders of what is drawn over all views, whichever was opened last.
enum OverlayOrder { kWheelOrder = 1, kRewardOrder, kVeilOrder, kToastOrder };

/// Registers a template in "Kastels/UI/". Its root is a frame of the usual canvas's size.
void RegisterView(std::string_view name, void (*build)(Node& root));
/// Makes the root of a template cover the canvas, above every view.
Node& AsOverlay(Node& root, OverlayOrder order);

/// Renames a widget's node, since the views find their elements by name.
template <class Widget>
Widget& Named(Widget& widget, std::string name) {
    widget.node().SetName(std::move(name));
    return widget;
}

/// Keeps a widget that far from a corner of its view, however wide the canvas is.
void PinToCorner(Node& widget, Vec2 corner, Vec2 distance);
ui::Button& RoundButton(Node& parent, std::string name, kit::Icon icon, Vec2 position,
                        float size = kit::kIconButtonSize);
/// A video button in the disabled colour, for one that never pays.
ui::Button& IdleVideoButton(Node& parent, std::string name, std::string_view caption, Vec2 position, Vec2 size);
/// The gold, at the top right. `withShopButton` adds the "AddGold" button at its end.
void AddGoldCounter(Node& view, bool withShopButton);
/// An empty crown with the crown itself on it, named by the prefixes and the number.
CrownItem AddCrown(Node& parent, int number, std::string_view iconPrefix, Vec2 position, float size);
/// The flower, water, pen and gold displays, all in one place.
RewardDisplays AddRewardDisplays(Node& parent, Vec2 position, float size);
/// Grows the node from nothing, with a little overshoot.
ScaleTween& AddPop(Node& node, float seconds = 0.35f);

}  // namespace water_line
