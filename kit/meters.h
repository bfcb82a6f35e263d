#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "kit/icons.h"

namespace kit {

/// A capsule named "Track" with a child "Fill", which it answers, empty: call `SetFillAmount` on it.
ui::Image& ProgressBar(Node& parent, Vec2 position, Vec2 size = {600, 36}, Color color = kSky);
/// A ring named "Ring" with a child "Fill", which it answers, full; it runs clockwise from the top.
ui::Image& CountdownRing(Node& parent, Vec2 position, float size = 240, Color color = kSky);
/// The look of a progress bar on a slider that only shows its value and takes no pointers.
ui::Slider& SliderBar(Node& parent, Vec2 position, Vec2 size = {600, 36}, Color color = kSky);
/// A slider with a knob to drag.
ui::Slider& Slider(Node& parent, Vec2 position, float width = 600, Color color = kSky);
ui::InputField& InputField(Node& parent, std::string_view placeholder, Vec2 position, Vec2 size = {600, 110});

/// A row of prizes, of which the first few are won and the rest are silhouettes.
class PrizeRow final : public Component {
public:
    void SetWon(int count);
    /// The picture in that place, which is active while it is won.
    Node& Item(int index) const { return node().Child(index).Child(0); }
};

/// None is won at first. `prize` may be a star, a crown or a heart.
PrizeRow& StarRow(Node& parent, int count, Vec2 position, float size = 120, Prize prize = Prize::Star);

}  // namespace kit
