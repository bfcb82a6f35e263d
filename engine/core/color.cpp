/*
 * Converts colours to and from hex text and HSV.
 */
#include "engine/core/color.h"

#include <fmt/core.h>

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "12G456" fails here.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    // "FF000080" splits into FF0000 and an alpha of 128 / 255, about 0.5.
    return text.size() == 6 ? Hex(value) : Hex(value >> 8, (value & 255) / 255.0f);
}

Color Color::FromHsv(float hue, float saturation, float value, float alpha) {
    const auto channel = [&](float offset) {
        // Hue 1/3 at full saturation and value puts red at sector 1, green at 5 and blue at 3,
        // which gives 0, 1, 0.
        const float sector = Repeat(offset + hue * 6, 6);
        return value * (1 - saturation * Clamp01(std::min(sector, 4 - sector)));
    };
    return {channel(5), channel(3), channel(1), alpha};
}

Vec3 Color::ToHsv() const {
    const float high = std::max({r, g, b});
    const float spread = high - std::min({r, g, b});
    // Greys have no hue, and would divide by zero below.
    if (spread <= 0 || high <= 0) return {0, 0, high};
    // Magenta gives -1 here, which wraps to a hue of 5/6.
    const float sector = high == r ? (g - b) / spread : high == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    return {Repeat(sector / 6, 1), spread / high, high};
}

std::string Color::ToHex() const {
    const auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}
