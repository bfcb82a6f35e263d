#pragma once

#include "engine/render/bitmap.h"

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws frames. All but the quality setting need a current OpenGL ES 3.0 context, which must outlive the `World`.
class Graphics {
public:
    /// Draws the scene as it stands into a frame of its own, of that many real pixels.
    static DrawStats DrawFrame(Vec2i pixels);
    /// Copies the last frame to the middle of the window, with black around it.
    static void Present(Vec2i windowPixels);
    static Bitmap ReadFrame();
    /// Waits until all drawing is done, for timing.
    static void Finish();
    /// Clears the frame and draws one blended, textured quad over all of it: the benchmark's unit.
    static void DrawOneFill(Vec2i pixels);

    /// Samples a pixel: 4 unless it is set to 1, which turns multisampling off. It lasts until the scene is left.
    static int Multisampling();
    static void SetMultisampling(int samples);
};
