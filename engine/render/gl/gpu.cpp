/*
 * Turns passes into OpenGL ES 3.0 calls. BeginFrame sizes the multisampled frame, Clear and Draw
 * fill it or a texture, and EndFrame copies it to a single-sampled one, which is what Present and
 * ReadFrame look at; a held frame skips that copy, so the last whole picture stays. Within a pass
 * the order is shadows, solid meshes, then the commands in sequence. Small meshes pile up in
 * `merged` and larger ones in `instances`, and both leave through DrawInstances. State has to be
 * set before a draw, since MayDraw reads it back from GL.
 */
#include "engine/render/gl/gpu.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstring>

namespace {

using Kind = GpuName::Kind;

// Below this many vertices, all copies counted, a mesh is moved on the processor and shares a call with others.
constexpr size_t kMergeBelow = 600;
// A software driver sorts triangles into tiles on this thread and fills the tiles on others, but only once it is
// handed the work. Handing it over every this many triangles lets the filling of one batch overlap the sorting of
// the next, instead of the whole frame waiting for both in turn; the picture is the same.
constexpr size_t kTrianglesPerFlush = 8000;
// A scene that keeps bringing new combinations is shown at least this often.
constexpr int kMostHeldFrames = 12;

// Attaches to whatever is bound to GL_FRAMEBUFFER, so the caller binds first. Create drops the
// renderbuffer held before, which makes this fit for resizing too.
void AttachStorage(GpuName& storage, GLenum attachment, GLenum format, Vec2i pixels, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Create(Kind::Renderbuffer));
    // 0 means storage without multisampling; a 1 would ask for multisampled storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, pixels.x, pixels.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Get());
}

// Replaces the whole content and leaves the buffer bound, which Attribute relies on. For indices
// the layout must be bound already, because the vertex array records the index buffer.
template <class T>
void Send(GpuName& buffer, GLenum target, std::span<const T> data, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer.Get() ? buffer.Get() : buffer.Create(Kind::Buffer));
    glBufferData(target, data.size_bytes(), data.data(), usage);
}

void BindLayout(GpuName& layout) {
    glBindVertexArray(layout.Get() ? layout.Get() : layout.Create(Kind::VertexArray));
}

void Attribute(int location, int parts, size_t stride, size_t offset, int divisor = 0, GLenum type = GL_FLOAT) {
    glEnableVertexAttribArray(location);
    // GL records the buffer bound to GL_ARRAY_BUFFER at this moment, so that has to be the right
    // one. Types other than float are normalized: a byte of 255 reads as 1.0 in the shader.
    glVertexAttribPointer(location, parts, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
    // 0 steps on with each vertex, 1 with each instance.
    glVertexAttribDivisor(location, divisor);
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Sets the uniforms of one program by name.
struct Uniforms {
    unsigned program;

    // A name that the program does not use gives -1, which glUniform ignores, so callers may set
    // uniforms that a variant lacks. The values go to the program in use, which must be this one.
    int At(const char* name) const { return glGetUniformLocation(program, name); }
    void Set(const char* name, float value) const { glUniform1f(At(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2f(At(name), value.x, value.y); }
    void Set(const char* name, Vec3 value) const { glUniform3f(At(name), value.x, value.y, value.z); }
    void Set(const char* name, Vec4 value) const { glUniform4f(At(name), value.x, value.y, value.z, value.w); }
    void Set(const char* name, Color value) const { glUniform4f(At(name), value.r, value.g, value.b, value.a); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(At(name), 1, GL_FALSE, &value[0][0]); }
    void SetRgb(const char* name, Color value) const { glUniform3f(At(name), value.r, value.g, value.b); }
};

// glClear obeys the scissor and the depth mask; left over from an earlier command, they would keep
// part or all of the old depth.
void ClearDepth() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void SetClip(const Rect& clip, Vec2i pixels) {
    Switch(GL_SCISSOR_TEST, clip != Rect{{}, Vec2(pixels)});
    const Vec2i from{RoundToInt(clip.min.x), RoundToInt(clip.min.y)};
    // The edges are rounded, not the size, so clips that share an edge meet without a gap. An
    // inverted clip, say from 10 to 4, gives max(4, 10) - 10 = 0, where a negative size would be a
    // GL error.
    const Vec2i size = glm::max(Vec2i{RoundToInt(clip.max.x), RoundToInt(clip.max.y)}, from) - from;
    glScissor(from.x, from.y, size.x, size.y);
}

}  // namespace

// Without `began` the frame is not held. `heldInARow` is left alone here because MayDraw needs the
// count from the frames before.
void Gpu::BeginFrame(Vec2i pixels, int samples, std::optional<Clock::time_point> began) {
    stats = {};
    preparation.frameBegan = began;
    preparation.drewNew = false;
    preparation.held = false;
    trianglesSinceFlush = 0;
    atlas.Trim();
    if (pixels == framePixels && samples == frameSamples) return;
    framePixels = pixels;
    frameSamples = samples;
    atlas.Clear();
    glBindFramebuffer(GL_FRAMEBUFFER, frame.Create(Kind::Framebuffer));
    AttachStorage(frameColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, pixels, samples);
    AttachStorage(frameDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, pixels, samples);
    Require(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE,
            "cannot draw: is an OpenGL ES 3.0 context current?");
    // Present shifts the picture within the window, and a multisampled frame may only be blitted
    // to the very same rectangle, so it is first resolved into this one.
    glBindFramebuffer(GL_FRAMEBUFFER, resolved.Create(Kind::Framebuffer));
    AttachStorage(resolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, pixels, 1);
    // What shows until the first whole frame.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

DrawStats Gpu::EndFrame() {
    // Blits obey the scissor too: the clip of the last command would otherwise cut the copy here
    // and the one in Present.
    glDisable(GL_SCISSOR_TEST);
    preparation.heldInARow = preparation.held ? preparation.heldInARow + 1 : 0;
    stats.whole = !preparation.held;
    if (stats.whole) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Get());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Get());
        glBlitFramebuffer(0, 0, framePixels.x, framePixels.y, 0, 0, framePixels.x, framePixels.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    // GL keeps an error until it is asked for, so one question here covers the calls of the whole
    // frame.
    if (const GLenum error = glGetError()) Errors::Report(fmt::format("OpenGL error {:#x} while drawing", error));
    return stats;
}

void Gpu::Present(Vec2i windowPixels) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (windowPixels != framePixels) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The frame is centred, not scaled. In a window 1920 wide a frame of 1600 goes from 160 to
    // 1760; in one 800 wide a frame of 1000 goes from -100 to 900 and loses 100 pixels on either
    // side.
    const Vec2i from = (windowPixels - framePixels) / 2;
    const Vec2i to = from + framePixels;
    glBlitFramebuffer(0, 0, framePixels.x, framePixels.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Gpu::ReadFrame() {
    Require(resolved.Get() != 0, "no frame has been drawn yet");
    // Rows of four-byte pixels meet GL's default pack alignment of 4 at any width, so the buffer
    // needs no padding.
    const size_t rowBytes = framePixels.x * 4;
    std::vector<uint8_t> upsideDown(rowBytes * framePixels.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Get());
    glReadPixels(0, 0, framePixels.x, framePixels.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    Bitmap bitmap{framePixels, std::vector<uint8_t>(upsideDown.size())};
    // GL hands over the bottom row first: of three rows, row 0 of the bitmap is row 2 of what was
    // read.
    for (int y = 0; y < framePixels.y; ++y)
        std::memcpy(&bitmap.bytes[y * rowBytes], &upsideDown[(framePixels.y - 1 - y) * rowBytes], rowBytes);
    // The window shows the frame as opaque, whatever alpha a camera cleared it to.
    for (size_t i = 3; i < bitmap.bytes.size(); i += 4) bitmap.bytes[i] = 255;
    return bitmap;
}

void Gpu::ForgetScene() {
    atlas.Clear();
    programs.Clear();
    // The keys hold program names, and GL may reuse the name of a deleted program; an old key
    // would then pass for a combination that was drawn.
    preparation.drawn.clear();
    // These two go together: DrawShadows looks only at the map to tell whether both must be made.
    shadowMap.Reset();
    shadowFrame.Reset();
}

// A target's size is a share of the frame's, cut to whole pixels: 0.5 of 1920 x 1080 is 960 x 540.
// A side never falls below 1, as a texture of size 0 could not be drawn to.
Vec2i Gpu::PixelsOf(const Texture* target) const {
    return target ? glm::max(Vec2i(Vec2(framePixels) * target->targetResolution), 1) : framePixels;
}

// Makes the GL texture on first use and returns its name. A target is made again whenever the
// frame's size has changed its own; a plain texture is made from its bitmap just once.
unsigned Gpu::Upload(Texture& texture) {
    if (texture.targetResolution > 0) {
        const Vec2i pixels = PixelsOf(&texture);
        if (texture.texture.Get() == 0 || texture.targetPixels != pixels) {
            texture.targetPixels = pixels;
            // The zeroed bytes make the target transparent black for whoever samples it before a
            // camera has drawn to it.
            CreateTexture(texture.texture, pixels, std::vector<uint8_t>(pixels.x * pixels.y * 4).data(),
                          texture.smooth);
            // The framebuffer still refers to the old texture and to depth of the old size.
            // Dropping it makes Bind build both anew.
            texture.framebuffer.Reset();
        }
    } else if (texture.texture.Get() == 0) {
        CreateTexture(texture.texture, texture.Size(), PrepareForUpload(texture.bitmap).data(), texture.smooth);
        // The calls from here on work on the bound texture, so they count on CreateTexture leaving
        // it bound.
        if (texture.smooth) {
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        }
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, texture.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    return texture.texture.Get();
}

void Gpu::Bind(Texture* target) {
    const Vec2i pixels = PixelsOf(target);
    if (target) {
        Require(target->targetResolution > 0, "a camera's target must come from Texture::Target");
        // Has to come before the framebuffer is looked at, since a change of size resets it.
        Upload(*target);
        if (target->framebuffer.Get() == 0) {
            glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer.Create(Kind::Framebuffer));
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->texture.Get(), 0);
            // One sample, because the attachments of a framebuffer must agree and the texture has
            // no multisampling.
            AttachStorage(target->depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, pixels, 1);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer.Get() : frame.Get());
    glViewport(0, 0, pixels.x, pixels.y);
    glDisable(GL_SCISSOR_TEST);
}

void Gpu::Clear(Texture* target, Color top, Color bottom) {
    Bind(target);
    if (top == bottom) {
        // Blending in Draw takes source colours as already multiplied by alpha, so the clear
        // colour is stored that way: red at alpha 0.5 becomes (0.5, 0, 0, 0.5).
        glClearColor(top.r * top.a, top.g * top.a, top.b * top.a, top.a);
        glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const auto corner = [](float x, float y, Color color) {
        // Adding 0.5 before the cut to whole numbers rounds: 0.5 gives 128, and 1.0 gives 255.5
        // and so 255, which still fits.
        const glm::u8vec4 bytes(glm::clamp(Vec4{color.r, color.g, color.b, color.a}, 0.0f, 1.0f) * 255.0f + 0.5f);
        return Pass::Vertex{{x, y, 0}, {}, {}, {bytes.r, bytes.g, bytes.b, bytes.a}};
    };
    UploadQuads(std::array{corner(-1, -1, bottom), corner(1, -1, bottom), corner(1, 1, top), corner(-1, 1, top)},
                std::array<uint32_t, 6>{0, 1, 2, 0, 2, 3});
    UseMaterial({}, {}, 0);
    // Without blending the gradient replaces what was there, alpha included, as glClear does.
    // Unlike glClear it is a draw call, so MayDraw may hold it back.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    DrawQuads(0, 6);
}

// Shadows come before Bind because they switch to a framebuffer and viewport of their own.
// Clearing the strength when nothing casts also keeps UseMeshMaterial from choosing the shadowed
// variant.
void Gpu::Draw(Pass& pass, Texture* target) {
    if (pass.shadowCasters.empty()) pass.view.shadowStrength = 0;
    if (pass.view.shadowStrength > 0) DrawShadows(pass);
    Bind(target);

    // Whose meshes the depth buffer holds. A pass without meshes never touches it.
    std::optional<int> depthOwner;
    if (!pass.solidMeshes.empty()) {
        ClearDepth();
        depthOwner = 0;
        DrawSolids(pass);
    }
    // One upload serves the whole pass; the Quads commands draw ranges of it.
    if (!pass.indices.empty()) UploadQuads(pass.vertices, pass.indices);
    for (const Pass::Command& command : pass.commands) {
        const Material& material = *command.material;
        const bool solid = command.kind == Pass::Command::Kind::SolidMeshes;
        const bool quads = command.kind == Pass::Command::Kind::Quads;
        // The models of another screen group must not be hidden by depth from the world or from an
        // earlier group, so the buffer starts over and they land on top.
        if (solid && depthOwner != command.screenGroup) {
            ClearDepth();
            depthOwner = command.screenGroup;
        }
        SetClip(command.clip, pass.view.pixels);
        // Testing makes sense only against depth of the same group. Quads of group 0 are hidden by
        // the world's meshes, but no longer once group 3 has taken the buffer over; quads in
        // screen groups go by order alone. An empty `depthOwner` equals no group.
        Switch(GL_DEPTH_TEST,
               material.depthTest && depthOwner == command.screenGroup && !(quads && command.screenGroup != 0));
        // See-through things write no depth, or they would hide what is drawn behind them later.
        glDepthMask(solid);
        Switch(GL_BLEND, !solid);
        // With alpha 0.25, normal blending keeps 0.75 of the colour beneath and additive keeps all
        // of it. The alpha channel is treated alike in both: over an opaque pixel, 0.25 + 0.75
        // stays 1.
        glBlendFuncSeparate(GL_ONE, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
        if (quads) {
            UseMaterial(pass.view, material, Programs::kTextured);
            glBindTexture(GL_TEXTURE_2D, command.texture);
            DrawQuads(command.first, command.count);
        } else {
            UseMeshMaterial(pass.view, material, command.screenGroup == 0);
            // See-through meshes must keep their order to blend properly; for solid ones the depth
            // test makes up for any order.
            DrawMeshes(MeshDraws(pass.orderedMeshes).subspan(command.first, command.count), pass.view.mirrored, !solid);
        }
    }
}

void Gpu::DrawShadows(Pass& pass) {
    if (shadowMap.Get() == 0) {
        // The map stays bound to unit 1, and nothing here binds it again. Going back to unit 0
        // matters, since the other texture calls assume it.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowMap.Create(Kind::Texture));
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSide, kShadowMapSide);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
        for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
        // Sampling now gives the outcome of a depth comparison instead of the depth, and the
        // linear filter can mix neighbouring outcomes into a softer edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glActiveTexture(GL_TEXTURE0);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFrame.Create(Kind::Framebuffer));
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowMap.Get(), 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFrame.Get());
    glViewport(0, 0, kShadowMapSide, kShadowMapSide);
    ClearDepth();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on slopes, so that a lit surface does not
    // shadow itself through rounding.
    glPolygonOffset(1.5f, 4);
    Uniforms{programs.Use(Programs::kMesh | Programs::kDepthOnly, nullptr)}.Set("uViewProjection",
                                                                                pass.view.shadowViewProjection);
    // Brings copies of a mesh together, since DrawMeshes only joins neighbours.
    std::ranges::sort(pass.shadowCasters, {},
                      [](const Pass::MeshDraw& draw) { return std::pair(draw.mesh, draw.mirrored); });
    // The light's view is not mirrored, even if the camera's is.
    DrawMeshes(pass.shadowCasters, false, false);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Each round picks the nearest draw, casters first, gathers those whose material draws like its
// own, and draws them under one program setup. Going from near to far lets the depth test spare
// shading. The pass's list is reordered in place.
void Gpu::DrawSolids(Pass& pass) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // What casts no shadow is mostly floor and backdrop: drawn last, its hidden pixels are never shaded.
    std::span<Pass::MeshDraw> rest = pass.solidMeshes;
    while (!rest.empty()) {
        const Material& material = *std::ranges::min_element(rest, {}, [](const Pass::MeshDraw& draw) {
                                        return std::pair(!draw.castsShadow, draw.depth);
                                    })->material;
        const auto others = std::partition(
            rest.begin(), rest.end(), [&](const Pass::MeshDraw& draw) { return draw.material->DrawsLike(material); });
        // Takes at least one draw, so the loop ends even when DrawsLike matches nothing.
        const std::span<Pass::MeshDraw> alike = rest.first(std::max<size_t>(others - rest.begin(), 1));
        // Copies of a mesh must be neighbours to share a call, so depth only orders the copies
        // among themselves.
        std::ranges::sort(alike, {}, [](const Pass::MeshDraw& draw) {
            return std::tuple(!draw.castsShadow, draw.mesh, draw.mirrored, draw.depth);
        });
        UseMeshMaterial(pass.view, material, true);
        DrawMeshes(alike, pass.view.mirrored, false);
        rest = rest.subspan(alike.size());
    }
}

unsigned Gpu::UseMaterial(const View& view, const Material& material, unsigned features) {
    const Uniforms uniforms{programs.Use(features, material.shader)};
    uniforms.Set("uViewProjection", view.viewProjection);
    // Quads are not culled, whatever the material says.
    Switch(GL_CULL_FACE, (features & Programs::kMesh) && !material.twoSided);
    if (!material.shader) return uniforms.program;

    // The program is shared, so what this material does not set must not be left over from another.
    GLint count = 0;
    glGetProgramiv(uniforms.program, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0; i < count; ++i) {
        std::array<char, 64> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(uniforms.program, i, name.size(), nullptr, &size, &type, name.data());
        // Matrices are left out, so the view projection set above survives.
        if (type == GL_FLOAT) uniforms.Set(name.data(), 0.0f);
        if (type == GL_FLOAT_VEC2) uniforms.Set(name.data(), Vec2{});
        if (type == GL_FLOAT_VEC4) uniforms.Set(name.data(), Vec4{});
    }
    // Set after the loop, which would have zeroed it.
    uniforms.Set("uTime", Time::Now());
    for (const Material::Parameter& parameter : material.parameters) {
        std::visit([&](auto value) { uniforms.Set(parameter.name.c_str(), value); }, parameter.value);
    }
    return uniforms.program;
}

// Picks the program variant from what material and view call for, then fills its uniforms. Things
// in screen groups get no shadows, lamps or fog.
void Gpu::UseMeshMaterial(const View& view, const Material& material, bool inWorld) {
    const bool shadowed = inWorld && material.lit && material.receivesShadows && view.shadowStrength > 0;
    // The first slot is enough to ask, because Painter::ViewOf fills it before the second.
    const bool lamps = inWorld && material.lit && view.lamps[0];
    const bool glossy = material.lit && material.gloss > 0;
    // The last condition also keeps the division for the fog plane away from zero.
    const bool fogged = inWorld && material.fogged && view.fog && view.fog->end > view.fog->start;
    if (material.texture) glBindTexture(GL_TEXTURE_2D, Upload(*material.texture));
    const unsigned features = Programs::kMesh | (material.texture ? Programs::kTextured : 0u) |
                              (shadowed ? Programs::kShadowed : 0u) | (lamps ? Programs::kLamps : 0u) |
                              (glossy ? Programs::kGlossy : 0u) | (material.lit ? Programs::kLit : 0u) |
                              (fogged ? Programs::kFogged : 0u);
    // Must precede the uniforms below: with a custom shader it zeroes the floats and vectors
    // first.
    const Uniforms uniforms{UseMaterial(view, material, features)};

    const Vec3 forward = view.rotation * kForward;
    uniforms.Set("uUvTransform", Vec4(material.textureScale, material.textureOffset));
    uniforms.SetRgb("uSky", material.lit ? view.sky : kWhite);
    uniforms.SetRgb("uGround", material.lit ? view.ground : kWhite);
    uniforms.SetRgb("uKey", material.lit ? view.key : kBlack);
    uniforms.Set("uToLight", view.toLight);
    uniforms.SetRgb("uEmission", material.emission);

    // A dot product with a position gives how far into the fog it lies. With fog from 10 to 30, a
    // point 20 ahead gives (20 - 10) / 20 = 0.5.
    uniforms.Set("uFogPlane", fogged ? Vec4(forward, -glm::dot(forward, view.position) - view.fog->start) /
                                           (view.fog->end - view.fog->start)
                                     : Vec4{});
    // Additive colours are added to what is there, so they fade to black, that is, to nothing; the
    // fog's own colour would brighten the picture.
    uniforms.SetRgb("uFogColor", fogged && material.blend != Blend::Additive ? view.fog->color : kBlack);
    if (glossy) {
        uniforms.Set("uGloss", material.gloss);
        uniforms.Set("uHalfway", Normalized(view.toLight - forward));
    }
    if (shadowed) {
        // Takes -1..1 to the 0..1 of texture coordinates and stored depth: -1 * 0.5 + 0.5 = 0.
        uniforms.Set("uToShadow", Compose(Vec3{0.5f}, kNoRotation, Vec3{0.5f}) * view.shadowViewProjection);
        uniforms.Set("uShadowTexel", 1.0f / kShadowMapSide);
        // A texel covers 2 * radius / side, so this is one and a half texels: about 0.059 units
        // for a radius of 20.
        uniforms.Set("uShadowOffset", 3 * view.shadowRadius / kShadowMapSide);
        uniforms.Set("uShadowStrength", view.shadowStrength);
    }
    for (int i = 0; lamps && i < 2; ++i) {
        const PointLight* lamp = view.lamps[i];
        // An empty slot is still written, or the lamp of an earlier draw would go on shining.
        uniforms.Set(i ? "uLamp[1]" : "uLamp[0]", lamp ? Vec4(lamp->node().Position(), 1 / lamp->range) : Vec4{});
        uniforms.SetRgb(i ? "uLampColor[1]" : "uLampColor[0]", lamp ? lamp->color * lamp->intensity : kBlack);
    }
}

// The layout is bound first, as it records both the index buffer and the attributes, and the
// vertices are sent before the attributes that point into them. The former content is replaced.
void Gpu::UploadQuads(std::span<const Pass::Vertex> vertices, std::span<const uint32_t> indices) {
    using Vertex = Pass::Vertex;
    BindLayout(quadLayout);
    Send(quadVertices, GL_ARRAY_BUFFER, vertices);
    Send(quadIndices, GL_ELEMENT_ARRAY_BUFFER, indices);
    Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Attribute(2, 2, sizeof(Vertex), offsetof(Vertex, localUv));
    Attribute(3, 4, sizeof(Vertex), offsetof(Vertex, color), 0, GL_UNSIGNED_BYTE);
}

bool Gpu::MayDraw() {
    if (preparationBudget <= 0) return true;
    // Drivers often finish a program only when it is first drawn with a given state, which can
    // take long. The key gathers the state that sets such draws apart, so it has to be in place
    // before this is called.
    std::array<int, 9> key{frameSamples, glIsEnabled(GL_BLEND), glIsEnabled(GL_DEPTH_TEST), glIsEnabled(GL_CULL_FACE)};
    for (const auto [at, what] : {std::pair(4, GL_CURRENT_PROGRAM),
                                  {5, GL_DRAW_FRAMEBUFFER_BINDING},
                                  {6, GL_BLEND_DST_RGB},
                                  {7, GL_DEPTH_WRITEMASK},
                                  {8, GL_FRONT_FACE}})
        glGetIntegerv(what, &key[at]);
    if (preparation.drawn.contains(key)) return true;
    // A frame that follows a held one always makes some headway, however long the rest of it took.
    const bool owed = preparation.heldInARow > 0 && !preparation.drewNew;
    // With a budget of 0.008, a new combination 0.010 seconds into the frame is held back. After
    // 12 held frames in a row the next one draws everything, however late.
    if (preparation.frameBegan && !owed && preparation.heldInARow < kMostHeldFrames &&
        std::chrono::duration<double>(Clock::now() - *preparation.frameBegan).count() > preparationBudget) {
        preparation.held = true;
        return false;
    }
    preparation.drewNew = true;
    // Noted before the draw is made, so the caller must make it once this returns true.
    preparation.drawn.insert(key);
    return true;
}

void Gpu::DrawQuads(size_t first, size_t count) {
    BindLayout(quadLayout);
    if (!MayDraw()) return;
    // The offset counts bytes: first = 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<const void*>(first * sizeof(uint32_t)));
    Drew(count / 3);
}

void Gpu::Drew(size_t triangles) {
    ++stats.drawCalls;
    stats.triangles += triangles;
    trianglesSinceFlush += triangles;
    if (trianglesSinceFlush < kTrianglesPerFlush) return;
    glFlush();
    trianglesSinceFlush = 0;
}

// Joins neighbouring draws of the same mesh and handedness, so callers sort for long runs.
// `mirrored` speaks of the view, while each draw's own flag speaks of its model.
void Gpu::DrawMeshes(MeshDraws draws, bool mirrored, bool keepOrder) {
    BindLayout(meshLayout);
    while (!draws.empty()) {
        const Pass::MeshDraw& first = draws.front();
        const auto end = std::ranges::find_if(draws, [&](const Pass::MeshDraw& draw) {
            return draw.mesh != first.mesh || draw.mirrored != first.mirrored;
        });
        const MeshDraws equal(draws.begin(), end);
        draws = draws.subspan(equal.size());

        const Mesh& mesh = *first.mesh;
        // A mesh of 24 vertices is merged up to 24 copies (576); 25 copies make 600 and go as
        // instances.
        if (mesh.data.vertices.size() * equal.size() < kMergeBelow) {
            for (const Pass::MeshDraw& draw : equal) Merge(draw);
            continue;
        }
        // What was merged so far comes earlier in the order. It also has to leave before
        // `instances` is filled, because FlushMerged adds an entry of its own there.
        if (keepOrder) FlushMerged(mirrored);
        if (mesh.vertexBuffer.Get() == 0) {
            Send<MeshVertex>(mesh.vertexBuffer, GL_ARRAY_BUFFER, mesh.data.vertices, GL_STATIC_DRAW);
            Send<uint32_t>(mesh.indexBuffer, GL_ELEMENT_ARRAY_BUFFER, mesh.data.indices, GL_STATIC_DRAW);
        }
        for (const Pass::MeshDraw& draw : equal) instances.push_back({draw.toWorld, draw.color});
        // A mirrored model in a mirrored view turns its triangles twice, which cancels out.
        DrawInstances(mesh.vertexBuffer, mesh.indexBuffer, mesh.data.indices.size(), mirrored != first.mirrored);
    }
    // Nothing may stay behind: the next call can come with another material.
    FlushMerged(mirrored);
}

void Gpu::Merge(const Pass::MeshDraw& draw) {
    const MeshData& data = draw.mesh->data;
    const glm::mat3 axes(draw.toWorld);
    // The cross products keep normals upright under uneven scale and, with no division, cope with
    // a scale of 0. Doubling x turns the normal (1, 1, 0) into (1, 2, 0). The length is not kept.
    // Mirroring turns the products around, hence the sign.
    const glm::mat3 forNormals =
        glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
        (draw.mirrored ? -1.0f : 1.0f);
    const auto base = static_cast<uint32_t>(merged.vertices.size());
    for (const MeshVertex& vertex : data.vertices) {
        merged.vertices.push_back({TransformPoint(draw.toWorld, vertex.position), forNormals * vertex.normal, vertex.uv,
                                   vertex.color * draw.color});
    }
    const size_t firstIndex = merged.indices.size();
    // Indices count from the mesh's own first vertex: with 24 vertices merged before, 3 becomes
    // 27.
    for (const uint32_t index : data.indices) merged.indices.push_back(base + index);
    // Mirroring turns the winding, but the batch has a single front face. Reversing 0 1 2, 0 2 3
    // gives 3 2 0, 2 1 0: the same triangles, each wound the other way.
    if (draw.mirrored) std::reverse(merged.indices.begin() + firstIndex, merged.indices.end());
}

void Gpu::FlushMerged(bool mirrored) {
    if (merged.indices.empty()) return;
    Send<MeshVertex>(mergedVertices, GL_ARRAY_BUFFER, merged.vertices);
    Send<uint32_t>(mergedIndices, GL_ELEMENT_ARRAY_BUFFER, merged.indices);
    // Position and colour are already worked into the vertices, so the one instance changes
    // nothing.
    instances.push_back({Mat4(1), kWhite});
    DrawInstances(mergedVertices, mergedIndices, merged.indices.size(), mirrored);
    merged.vertices.clear();
    merged.indices.clear();
}

// Draws what is in `instances` and empties it. The mesh layout must be bound.
void Gpu::DrawInstances(const GpuName& vertices, const GpuName& indices, size_t indexCount, bool mirrored) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Get());
    Attribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Attribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Attribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Attribute(3, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
    // This binds another array buffer, so the vertex attributes above have to be set before it.
    Send<Instance>(instanceBuffer, GL_ARRAY_BUFFER, instances);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    // Many copies go in several calls, nearest first as they were sorted, so that the driver can start on the first.
    const size_t triangles = std::max<size_t>(indexCount / 3, 1);
    // A mesh of 500 triangles goes 16 copies at a time, so 40 copies take calls of 16, 16 and 8. A
    // mesh above the limit goes one by one.
    const size_t perCall = std::max<size_t>(kTrianglesPerFlush / triangles, 1);
    for (size_t first = 0; first < instances.size(); first += perCall) {
        const size_t count = std::min(perCall, instances.size() - first);
        // ES 3.0 cannot start at a later instance, so the attributes are moved to the first of
        // each call. Columns 0 to 3 are the matrix and 4 is the colour, which ties this to the
        // layout of Instance.
        for (int column = 0; column < 5; ++column)
            Attribute(4 + column, 4, sizeof(Instance), (first * sizeof(Instance)) + (column * sizeof(Vec4)), 1);
        if (!MayDraw()) continue;
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, count);
        Drew(indexCount / 3 * count);
    }
    instances.clear();
}
