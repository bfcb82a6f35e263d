#pragma once

#include "engine/render/bitmap.h"

struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Whether the frame was drawn whole and is the one shown; see `SetPreparationBudget`.
    bool whole = true;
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

    /// Lets a frame hand the first drawing of what the scene has not drawn before to the next frames, once it is that
    /// many seconds old, while the last whole frame stays on show. A software driver prepares each new combination of
    /// shader and state on first use, which can add up to half a second in the first frame of a scene; a window
    /// stays responsive instead. 0, the default, draws every frame whole, as tests and screenshots need.
    static void SetPreparationBudget(double seconds);
    /// What a window uses: a sixtieth of a second.
    static constexpr double kWindowPreparationBudget = 1.0 / 60;

    /// Samples a pixel: 4 unless it is set to 1, which turns multisampling off. It lasts until the scene is left.
    static int Multisampling();
    static void SetMultisampling(int samples);
};
