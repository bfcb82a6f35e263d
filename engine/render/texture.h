#pragma once

#include <memory>

#include "engine/render/bitmap.h"
#include "engine/render/gpu_name.h"

/// A picture outside the atlases: one that repeats, was downloaded, or is drawn by a camera. UV (0, 0) is its bottom
/// left.
class Texture {
public:
    static std::shared_ptr<Texture> FromBitmap(Bitmap bitmap);
    /// Null unless the bytes are a PNG or a JPEG.
    static std::shared_ptr<Texture> Decode(std::string_view file);
    /// A repeating texture from an SVG (at its own size), PNG or JPEG resource. A missing one is an error and gives
    /// null.
    static std::shared_ptr<Texture> Load(std::string_view path);
    /// For `Camera::target`. It has the frame's shape, at this fraction of its real resolution.
    static std::shared_ptr<Texture> Target(float resolution = 1);

    Vec2i Size() const { return bitmap.size; }

    // Read when it is first drawn.
    bool repeats = false;
    bool smooth = true;

private:
    friend class Gpu;

    Bitmap bitmap;
    float targetResolution = 0;
    Vec2i targetPixels;
    GpuName texture;
    GpuName framebuffer;
    GpuName depth;
};
