#pragma once

/// Owns one object of the GL context. It may outlive the context, and then reads as 0. A copy starts empty.
class GpuName {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    GpuName() = default;
    GpuName(const GpuName&) {}
    GpuName& operator=(const GpuName&) = delete;
    ~GpuName() { Reset(); }

    /// Replaces what it held with a new object, and returns that.
    unsigned Create(Kind kind);
    void Reset();
    unsigned Get() const { return generation == currentGeneration ? name : 0; }

    /// The context is about to go, and its objects with it.
    static void ForgetAll() { ++currentGeneration; }

private:
    static inline int currentGeneration = 1;

    Kind kind = Kind::Texture;
    unsigned name = 0;
    int generation = 0;
};
