/*
 * Small helpers shared by the game: colours from bytes or hexadecimal text, one alpha setter
 * behind three overloads, and scene loading by short name.
 */
#include "games/rising_shield/play/brenno_utils.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/ui/graphic.h"

namespace rising_shield {
namespace {

void SetAlpha(Renderer& element, float alpha) {
    element.SetAlpha(alpha);
}

}  // namespace

::Color BrennoUtils::Color(int r, int g, int b) {
    // The float divisor keeps this from being integer division, which would turn every byte below
    // 255 into 0. Nothing is clamped, so the arguments should lie in 0 to 255.
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

::Color BrennoUtils::HexToColor(std::string_view hex) {
    // The digits alone: a leading "#" is refused.
    if (!hex.starts_with('#')) {
        if (const auto color = ::Color::Parse(hex)) return *color;
    }
    // Reached both by a leading "#" and by digits that Parse refuses.
    Log::Error(fmt::format("rising shield: \"{}\" is not a colour of six or eight hexadecimal digits", hex));
    return kWhite;
}

void BrennoUtils::changeAlpha(ui::Text& element, float alpha) {
    SetAlpha(element, alpha);
}

void BrennoUtils::changeAlpha(ui::Image& element, float alpha) {
    SetAlpha(element, alpha);
}

void BrennoUtils::changeAlpha(SpriteRenderer& element, float alpha) {
    SetAlpha(element, alpha);
}

void BrennoUtils::openScene(std::string_view name) {
    Scenes::Load("Rise" + std::string(name));
}

}  // namespace rising_shield
