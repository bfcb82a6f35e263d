#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

/// What a player would see on the screen now. Looking runs no frame. Points are screen pixels from the bottom left.
namespace sight {

struct Button {
    std::string name;
    std::string caption;  // its first visible text, without markup
    Vec2 center;
    /// Why a tap on its centre would not press it; empty when it would.
    std::string obstacle;
};

/// Each text on the screen, on a canvas or in the world, without markup. Being covered does not hide a text.
std::vector<std::string> Texts();
/// Whether one of those texts contains this.
bool HasText(std::string_view part);

/// Each button and toggle that a tap would reach.
std::vector<Button> Buttons();
/// The visible button of this name or, failing that, this caption; one that a tap would reach, if there is a choice.
std::optional<Button> FindButton(std::string_view target);
bool CanTap(std::string_view target);

/// "interstitial" or "video" while a full-screen test ad is up.
std::optional<std::string> Ad();

bool IsFingerDown(int finger = 0);

/// The scene, its texts and its buttons in one line, for a failure's message.
std::string Describe();

}  // namespace sight
