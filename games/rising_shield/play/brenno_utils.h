#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/render/sprite_renderer.h"
#include "shell/widgets_fwd.h"

namespace rising_shield {

/// The game's colours, its fixed step and its scene loader.
struct BrennoUtils {
    static constexpr float defaultTimescale = 0.01f;  // the fixed physics step, in seconds
    /// The palette of levels 1 to 25, in order.
    static constexpr std::array<std::string_view, 25> colors = {
        "ee4035", "0392cf", "5bc0de", "7bc043", "5bc0de", "0392cf", "43c049", "f3d636", "ee3587",
        "03cfa6", "5bc0de", "f3d636", "5bc0de", "ee4035", "ee3587", "0392cf", "5bc0de", "7bc043",
        "43c049", "ee4035", "7bc043", "f37736", "5bc0de", "ee4035", "ee4035"};

    /// From bytes, with alpha 1.
    static ::Color Color(int r, int g, int b);
    /// Six or eight hexadecimal digits, red, green, blue and perhaps alpha. Anything else is logged and gives white.
    static ::Color HexToColor(std::string_view hex);

    /// Keeps red, green and blue.
    static void changeAlpha(ui::Text& element, float alpha);
    static void changeAlpha(ui::Image& element, float alpha);
    static void changeAlpha(SpriteRenderer& element, float alpha);

    /// "Game" loads "RiseGame".
    static void openScene(std::string_view name);
};

}  // namespace rising_shield
