/*
 * Shared ground for the drawing tests: a fixture that draws a world, reads the picture back and
 * compares pixels with expected colours. The questions about pixels are answered from the last
 * frame that was read, so Draw has to come first.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

/// A world on a real offscreen GL context, seen by a camera that shows 9 × 16 units on black.
class Drawing : public testing::Test {
protected:
    DrawStats Draw(int scale = 1) {
        const DrawStats stats = Graphics::DrawFrame(Vec2i(Screen::Size()) * scale);
        frame = Graphics::ReadFrame();
        return stats;
    }

    /// The pixel where the camera sees that point.
    Color At(Vec3 world) const {
        // Viewport y grows upwards while the rows of the bitmap run downwards, hence 1 - y.
        const Vec3 point = camera.WorldToViewport(world);
        return frame.At(FloorToInt(point.x * frame.size.x), FloorToInt((1 - point.y) * frame.size.y));
    }

    testing::AssertionResult Shows(Vec3 world, Color wanted) const {
        const Color gap = At(world) - wanted;
        // Distance over red, green and blue together, which leaves room for rounding. Alpha is not
        // compared.
        if (glm::length(Vec3{gap.r, gap.g, gap.b}) < 0.04f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "it is " << At(world).ToHex() << ", not " << wanted.ToHex();
    }

    int CountPixels(const auto& matches) const {
        int count = 0;
        for (int y = 0; y < frame.size.y; ++y) {
            for (int x = 0; x < frame.size.x; ++x) count += matches(frame.At(x, y));
        }
        return count;
    }

    // Declared first, so that the context exists before the world and the camera, and outlives
    // them.
    Window window{Window::Kind::Offscreen};
    World world;
    Camera& camera = Camera::Orthographic("Camera", 8, kBlack);
    Bitmap frame;
};
