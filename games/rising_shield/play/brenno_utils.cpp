#include "games/rising_shield/play/brenno_utils.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/ui/graphic.h"

namespace rising_shield {
namespace {

std::optional<int> HexPair(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + 2, value, 16);
    if (error != std::errc() || end != digits.data() + 2) return std::nullopt;
    return value;
}

void SetAlpha(Renderer& element, float alpha) {
    element.SetAlpha(alpha);
}

}  // namespace

::Color BrennoUtils::Color(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

::Color BrennoUtils::HexToColor(std::string_view hex) {
    if (hex.size() == 6 || hex.size() == 8) {
        std::array<int, 4> bytes{0, 0, 0, 255};
        bool valid = true;
        for (size_t i = 0; i < hex.size() / 2 && valid; ++i) {
            const auto pair = HexPair(hex.substr(i * 2, 2));
            valid = pair.has_value() && hex[i * 2] != '+' && hex[i * 2] != '-';
            if (valid) bytes[i] = *pair;
        }
        if (valid) return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    }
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
