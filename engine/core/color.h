/*
 * Holds a colour as four plain floats, with conversions and arithmetic that do not clamp their
 * results. Values may therefore leave 0..1 between steps; `ToHex` clamps them on the way out.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

/// An sRGB colour with straight alpha, each part in 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Bytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    /// `Color::Hex(0xFF6B6B)`.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        // 0xFF6B6B gives 255, 107 and 107. Bits above the lowest 24 are ignored, so alpha has to
        // come through its own parameter.
        return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
    }
    /// RRGGBB or RRGGBBAA, with or without "#".
    static std::optional<Color> Parse(std::string_view text);
    /// All three in 0..1; the hue wraps.
    static Color FromHsv(float hue, float saturation, float value, float alpha = 1);

    Vec3 ToHsv() const;
    /// RRGGBBAA.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Towards black or white by an amount in 0..1, keeping the alpha.
    constexpr Color Darker(float amount) const { return {r * (1 - amount), g * (1 - amount), b * (1 - amount), a}; }
    // Covers a share of the distance left to 1: 0.5 lightened by 0.2 becomes 0.6.
    constexpr Color Lighter(float amount) const {
        return {r + (1 - r) * amount, g + (1 - g) * amount, b + (1 - b) * amount, a};
    }

    // Alpha takes part in the arithmetic too: two opaque colours add up to an alpha of 2.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades the alpha along with the colour; `Darker` leaves it alone.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// This is transparent black, so halfway from here to `kWhite` is a half-transparent grey.
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
