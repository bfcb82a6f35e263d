/*
 * Draws the scene once per frame. Gather walks the tree and lists loose renderers, groups, cameras
 * and lights; then each camera in its order, and last the overlay, becomes a View, for which
 * DrawView picks and sorts the entries, records them in the shared Pass and hands that to the Gpu.
 * The lists hold plain pointers into the scene and are filled anew in DrawFrame. The Graphics
 * functions at the end pass their calls on to the world's Painter, except Finish.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include <glm/ext/matrix_clip_space.hpp>
#include <unordered_map>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/render/gl/gpu.h"
#include "engine/render/renderer.h"

namespace {

constexpr int kDefaultSamples = 4;
constexpr float kOverlayDepth = 4000;                   // pixels in front of and behind an overlay, for its models
constexpr Vec3 kDefaultToLight{-0.37f, 0.72f, -0.59f};  // as the viewer sees it

/// Walks the scene for each frame and hands what it finds to the GPU, one view after another.
class Painter : public System {
public:
    DrawStats DrawFrame(Vec2i pixels);
    void DrawOneFill(Vec2i pixels);

    Gpu gpu;
    int samples = kDefaultSamples;

private:
    enum class Role { None, Renderer, Group, Modifier, Camera, Sun, Lamp };

    // Something sorted as one piece: a loose renderer, or a group with what lies below it. `place`
    // breaks ties and, plus one, numbers a group's depth.
    struct Entry {
        Renderer* renderer;
        RenderGroup* group;  // the same, if it is one
        int place;           // in the tree
        float depth = 0;
    };

    // The clock starts here and not in DrawFrame, so whatever runs in between counts against the
    // preparation budget.
    void BeginFrame(float /*realDelta*/) override { frameBegan = Gpu::Clock::now(); }
    void EndFrame() override { frameBegan.reset(); }
    void OnSceneUnloaded() override {
        gpu.ForgetScene();
        samples = kDefaultSamples;
    }

    Role RoleOf(const Component& component);
    // `anyDoomed` is read once per frame, so nodes are asked one by one only if some node is
    // doomed.
    bool Shows(const Node& node) const { return node.ActiveInTree() && !(anyDoomed && node.IsDoomed()); }
    void Gather(const Node& node, bool inGroup, bool hidden);
    View ViewOf(const Camera& camera) const;
    View OverlayView() const;
    void DrawView(const View& view, const Camera* camera);
    void DrawRenderer(Renderer& renderer);
    void DrawGroup(RenderGroup& group, int number);
    void DrawSubtree(const Node& node, const RenderGroup& group);
    void ApplyModifiers(const Node& node);

    Pass pass{gpu};
    std::optional<Gpu::Clock::time_point> frameBegan;
    std::unordered_map<const std::type_info*, Role> roles;
    std::vector<Entry> entries;
    std::vector<Entry> seen;
    std::vector<const Camera*> cameras;
    std::vector<const DirectionalLight*> suns;
    std::vector<const PointLight*> lamps;
    bool anyDoomed = false;
};

// The casts run once per component type; after that the answer comes from the map.
Painter::Role Painter::RoleOf(const Component& component) {
    const auto [entry, isNew] = roles.try_emplace(&typeid(component), Role::None);
    Role& role = entry->second;
    if (!isNew) return role;
    if (dynamic_cast<const Renderer*>(&component)) role = Role::Renderer;
    // A group is a renderer too, so this has to come after that test to win.
    if (dynamic_cast<const RenderGroup*>(&component)) role = Role::Group;
    if (dynamic_cast<const DrawModifier*>(&component)) role = Role::Modifier;
    if (dynamic_cast<const Camera*>(&component)) role = Role::Camera;
    if (dynamic_cast<const DirectionalLight*>(&component)) role = Role::Sun;
    if (dynamic_cast<const PointLight*>(&component)) role = Role::Lamp;
    return role;
}

// Groups are looked for first, so that a renderer beside a group on the same node counts as inside
// it, whichever component comes first. Both flags are handed down to the children.
void Painter::Gather(const Node& node, bool inGroup, bool hidden) {
    if (!Shows(node)) return;
    for (const auto& component : node.Components()) {
        if (RoleOf(*component) != Role::Group) continue;
        auto& group = static_cast<RenderGroup&>(*component);
        // A stopped group hides the groups below it, and its renderers are not listed either,
        // since they count as grouped. Cameras and lights below it still work.
        hidden |= !group.IsRunning();
        // A nested group gets its own entry only if it sorts alone; otherwise DrawSubtree draws it
        // as part of the outer one.
        if (!hidden && (!inGroup || group.SortsAlone()))
            entries.push_back({&group, &group, static_cast<int>(entries.size())});
        inGroup = true;
    }
    for (const auto& component : node.Components()) {
        if (!component->IsRunning()) continue;
        switch (RoleOf(*component)) {
            case Role::Renderer:
                if (!inGroup)
                    entries.push_back(
                        {static_cast<Renderer*>(component.get()), nullptr, static_cast<int>(entries.size())});
                break;
            case Role::Camera: {
                const auto* camera = static_cast<const Camera*>(component.get());
                // Keeps the list sorted; cameras of equal order stay in tree order.
                cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
                break;
            }
            case Role::Sun: suns.push_back(static_cast<const DirectionalLight*>(component.get())); break;
            case Role::Lamp: lamps.push_back(static_cast<const PointLight*>(component.get())); break;
            default: break;
        }
    }
    for (const Node* child : node.Children()) Gather(*child, inGroup, hidden);
}

View Painter::OverlayView() const {
    // The overlay is lit by the defaults of a camera and a sun, whatever the scene contains.
    static const Camera plainCamera;
    static const DirectionalLight plainSun;
    const Vec2i pixels = gpu.PixelsOf(nullptr);
    return {.viewProjection =
                glm::orthoLH_NO(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -kOverlayDepth, kOverlayDepth),
            .pixels = pixels,
            .pixelsPerUnit = pixels.y / Screen::Size().y,
            .sky = plainCamera.ambientSky,
            .ground = plainCamera.ambientGround,
            .key = plainSun.color * plainSun.intensity,
            .toLight = kDefaultToLight};
}

View Painter::ViewOf(const Camera& camera) const {
    const Mat4 projection = camera.ProjectionMatrix();
    // Applied after the projection, where the frame is 2 wide: an offset of 0.25 moves the picture
    // by 0.5, a quarter of the frame.
    const Mat4 onFrame =
        Compose(WithZ(camera.viewportOffset * 2.0f), kNoRotation, {camera.flipX ? -1 : 1, camera.flipY ? -1 : 1, 1});
    // Starts from the overlay's view, so its key light stays in place when no sun is found below.
    View view = OverlayView();
    view.viewProjection = onFrame * projection * camera.ViewMatrix();
    view.position = camera.node().Position();
    view.rotation = camera.node().Rotation();
    view.pixels = gpu.PixelsOf(camera.target.get());
    // With an orthographic height of 10 units, projection[1][1] is 0.2, and 1080 pixels give 0.2 *
    // 1080 / 2 = 108 pixels per unit.
    view.pixelsPerUnit = std::abs(projection[1][1]) * view.pixels.y / 2;
    // Two flips make a half turn, which leaves the winding of triangles as it was.
    view.mirrored = camera.flipX != camera.flipY;
    view.sky = camera.ambientSky;
    view.ground = camera.ambientGround;
    view.fog = camera.fog;
    view.toLight = view.rotation * kDefaultToLight;

    const auto distance = [&](const PointLight* lamp) {
        return lamp ? glm::distance(lamp->node().Position(), view.position) : kInfinity;
    };
    // Keeps the two lamps nearest to the camera, the nearer first; an empty slot counts as
    // infinitely far. Distances 5, 3, 4 leave first 5, then 3 and 5, then 3 and 4.
    for (const PointLight* lamp : lamps) {
        // A range of 0 must not get through, because the shader is given 1 / range.
        if (lamp->intensity <= 0 || lamp->range <= 0) continue;
        if (distance(lamp) < distance(view.lamps[1])) view.lamps[1] = lamp;
        if (distance(view.lamps[1]) < distance(view.lamps[0])) std::swap(view.lamps[0], view.lamps[1]);
    }

    // The first sun in tree order that shares a layer with the camera lights the view; others are
    // ignored.
    const auto found =
        std::ranges::find_if(suns, [&](const DirectionalLight* sun) { return sun->layers & camera.layers; });
    if (found == suns.end()) return view;
    const DirectionalLight& sun = **found;
    view.key = sun.color * sun.intensity;
    view.toLight = -sun.node().Forward();
    // A radius of 0 would make the texel 0, and the rounding below divides by it.
    if (!sun.shadows || sun.shadowRadius <= 0) return view;

    // The map moves by whole texels, or the edges of shadows would crawl as the camera moves.
    const float radius = sun.shadowRadius;
    // A radius of 20 gives 40 / 1024 = 0.0390625 units per texel; a centre at 1 is 25.6 texels and
    // moves to 26, which is 1.015625.
    const float texel = 2 * radius / Gpu::kShadowMapSide;
    const Quat toLightSpace = glm::conjugate(sun.node().Rotation());
    const Vec3 center =
        glm::round(toLightSpace * (view.position + camera.node().Forward() * sun.shadowDistance) / texel) * texel;
    view.shadowViewProjection =
        glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, 3 * radius) * Compose(-center, toLightSpace);
    view.shadowStrength = sun.shadowStrength;
    view.shadowRadius = radius;
    return view;
}

/// Without a camera it draws the overlay.
void Painter::DrawView(const View& view, const Camera* camera) {
    pass.Begin(view);
    seen.clear();
    const Vec3 forward = pass.ViewForward();
    // Copied, as the depth differs from view to view.
    for (Entry entry : entries) {
        const auto space = entry.group ? entry.group->DrawSpace() : RenderGroup::Space::World;
        const Node& node = entry.renderer->node();
        // Overlay groups show only in the pass without a camera, everything else only to cameras
        // that share its layer.
        const bool shows =
            space == RenderGroup::Space::Overlay ? !camera : camera && (camera->layers & LayerBit(node.Layer()));
        if (!shows) continue;
        // Measured from the world's origin: the camera's position would shift all depths equally
        // and not change the order.
        if (camera) entry.depth = glm::dot(node.Position(), forward);
        seen.push_back(entry);
    }
    // Within a layer, order and queue the farthest goes first, so that nearer things blend over
    // it. `place` differs for each entry, which keeps ties from flickering.
    std::ranges::sort(seen, {}, [](const Entry& entry) {
        const Renderer& renderer = *entry.renderer;
        return std::tuple(renderer.sortingLayer, renderer.sortingOrder,
                          renderer.SharedMaterial() ? renderer.SharedMaterial()->queue : 0, -entry.depth, entry.place);
    });
    for (const Entry& entry : seen) {
        if (entry.group) {
            DrawGroup(*entry.group, entry.place + 1);
        } else {
            DrawRenderer(*entry.renderer);
        }
    }
    gpu.Draw(pass, camera ? camera->target.get() : nullptr);
}

void Painter::DrawRenderer(Renderer& renderer) {
    pass.SetTransform(renderer.node().WorldMatrix());
    pass.SetMaterial(renderer.SharedMaterial().get());
    Guarded(&renderer, [&] { renderer.Draw(pass); });
}

void Painter::DrawGroup(RenderGroup& group, int number) {
    const Pass::Scope outer = pass.scope;
    pass.scope.inGroup = true;
    // Groups in the world share depth 0 with loose meshes. Others get a number of their own, for
    // which Gpu::Draw clears the depth buffer.
    pass.scope.screenGroup = group.DrawSpace() == RenderGroup::Space::World ? 0 : number;
    // The group is reached from the list and not by walking down the tree, so the modifiers above
    // it have to be collected here.
    for (const Node* above = group.node().Parent(); above; above = above->Parent()) ApplyModifiers(*above);
    DrawSubtree(group.node(), group);
    pass.scope = outer;
}

// Changes the pass's scope for good; the callers save it before and put it back.
void Painter::ApplyModifiers(const Node& node) {
    for (const auto& component : node.Components()) {
        if (!component->IsRunning() || RoleOf(*component) != Role::Modifier) continue;
        pass.SetTransform(node.WorldMatrix());
        static_cast<DrawModifier&>(*component).Modify(pass);
    }
}

void Painter::DrawSubtree(const Node& node, const RenderGroup& group) {
    if (!Shows(node)) return;
    for (const auto& component : node.Components()) {
        if (component.get() == &group || RoleOf(*component) != Role::Group) continue;
        // Such a group is either hidden or has an entry of its own, so drawing it here would show
        // it wrongly or twice.
        if (!component->IsRunning() || static_cast<const RenderGroup&>(*component).SortsAlone()) return;
    }
    const Pass::Scope outer = pass.scope;
    ApplyModifiers(node);
    // At alpha 0 nothing below could be seen, so the whole subtree is skipped.
    if (pass.scope.alpha > 0) {
        for (const auto& component : node.Components()) {
            if (component->IsRunning() && RoleOf(*component) == Role::Renderer)
                DrawRenderer(static_cast<Renderer&>(*component));
        }
        for (const Node* child : node.Children()) DrawSubtree(*child, group);
    }
    pass.scope = outer;
}

DrawStats Painter::DrawFrame(Vec2i pixels) {
    entries.clear();
    cameras.clear();
    suns.clear();
    lamps.clear();
    anyDoomed = World::Current().HasDoomedNodes();
    for (const Node* root : Node::Roots()) Gather(*root, false, false);

    // Drawn outside the world's frame, it is drawn whole.
    gpu.BeginFrame(pixels, samples, frameBegan);
    // If no camera clears the frame, the previous picture would still be in it.
    if (std::ranges::none_of(cameras, [](const Camera* camera) { return camera->clears && !camera->target; }))
        gpu.Clear(nullptr, kBlack, kBlack);
    for (const Camera* camera : cameras) {
        // Without a bottom colour both are the same, which Gpu::Clear does as a plain clear.
        if (camera->clears)
            gpu.Clear(camera->target.get(), camera->background, camera->backgroundBottom.value_or(camera->background));
        DrawView(ViewOf(*camera), camera);
    }
    DrawView(OverlayView(), nullptr);
    return gpu.EndFrame();
}

// Blends one half-transparent sprite over the whole frame. EndFrame is not called, so nothing is
// resolved and, at an unchanged size and sample count, Present goes on showing the picture before.
void Painter::DrawOneFill(Vec2i pixels) {
    gpu.BeginFrame(pixels, samples);
    gpu.Clear(nullptr, kBlack, kBlack);
    pass.Begin(OverlayView());
    pass.AddSprite(Sprite::Glow(), {{}, Screen::Size()}, kWhite.WithAlpha(0.5f), {});
    gpu.Draw(pass, nullptr);
}

}  // namespace

DrawStats Graphics::DrawFrame(Vec2i pixels) {
    return World::Use<Painter>().DrawFrame(pixels);
}
void Graphics::Present(Vec2i windowPixels) {
    World::Use<Painter>().gpu.Present(windowPixels);
}
Bitmap Graphics::ReadFrame() {
    return World::Use<Painter>().gpu.ReadFrame();
}
// Blocks until GL has carried out everything asked of it so far.
void Graphics::Finish() {
    glFinish();
}
void Graphics::DrawOneFill(Vec2i pixels) {
    World::Use<Painter>().DrawOneFill(pixels);
}
void Graphics::SetPreparationBudget(double seconds) {
    World::Use<Painter>().gpu.preparationBudget = seconds;
}
int Graphics::Multisampling() {
    return World::Use<Painter>().samples;
}
// Anything above 1 becomes the default of 4 samples. It takes hold at the next frame, which then
// makes its buffers anew, and lasts until the scene is unloaded.
void Graphics::SetMultisampling(int samples) {
    World::Use<Painter>().samples = samples > 1 ? kDefaultSamples : 1;
}
