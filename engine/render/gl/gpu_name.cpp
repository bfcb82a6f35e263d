/*
 * Makes and deletes GL objects with the call that fits their kind. Create lets go of what the name
 * held before, so an owner can call it again to start over, and Reset on an empty name does
 * nothing.
 */
#include "engine/render/gpu_name.h"

#include <GLES3/gl3.h>

unsigned GpuName::Create(Kind newKind) {
    // Must come before `kind` changes, or the old object would be deleted as the wrong kind.
    Reset();
    kind = newKind;
    generation = currentGeneration;
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void GpuName::Reset() {
    if (Get() == 0) return;
    switch (kind) {
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
    name = 0;
}
