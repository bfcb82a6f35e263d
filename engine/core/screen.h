#pragma once

#include "engine/core/math.h"

/// The frame that the games see, in pixels from its bottom left. Its size is chosen at start and never changes: a
/// resized window only scales it.
class Screen {
public:
    static constexpr float kInchesWide = 2.25f;

    static int Width() { return size.x; }
    static int Height() { return size.y; }
    static Vec2 Size() { return Vec2(size); }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }
    static float Dpi() { return Size().x / kInchesWide; }

    /// For the platform, before anything is built.
    static void SetSize(Vec2i pixels) { size = pixels; }

private:
    static inline Vec2i size{540, 960};
};
