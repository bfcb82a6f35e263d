/*
 * Simulates and draws the particles of one emitter per component. A step moves the living
 * particles, drops the dead, then adds births from the burst, the rate and the distance travelled;
 * drawing turns them into camera-facing quads or into meshes. Particles live in the node's space
 * when `effect.local` is set and in world space otherwise, so birth, pull, sway and drawing all
 * branch on it. Play, stop, clear and the test for life also reach active systems on the nodes
 * below.
 */
#include "engine/animation/particles.h"

#include "engine/animation/roster.h"
#include "engine/core/random.h"

namespace {

constexpr float kPrewarmStep = 1.0f / 15;
constexpr float kSwayRate = 2.5f;         // radians per second
constexpr float kThinnestTumble = 0.15f;  // of a tumbling sprite's height, so that it never vanishes edge on

float Drawn(Spread spread) {
    return Random::Cosmetic().Range(spread.min, spread.max);
}

float Factor(const Curve& curve, const Particle& particle) {
    return curve.keys.empty() ? 1 : curve.Evaluate(InverseLerp(0, particle.life, particle.age));
}

/// The place of one birth and the direction of flight.
Ray Launch(const Emitter& emitter) {
    Random& random = Random::Cosmetic();
    if (emitter.kind == Emitter::Kind::Box) {
        return {Vec3{Drawn({-0.5f, 0.5f}), Drawn({-0.5f, 0.5f}), Drawn({-0.5f, 0.5f})} * emitter.size,
                Normalized(emitter.direction)};
    }
    if (emitter.kind == Emitter::Kind::Ring) {
        const Quat heading = AngleAxis(Drawn({0, 360}), kUp);
        return {heading * kRight * emitter.size, heading * WithZ(Rotated({1, 0}, emitter.degrees))};
    }
    // The roots spread births evenly over the area or the volume.
    const float depth = emitter.onEdge ? 1 : random.Value();
    if (emitter.kind == Emitter::Kind::Fan) {
        const Vec3 way = WithZ(Rotated({0, 1}, Drawn({-0.5f, 0.5f}) * emitter.degrees));
        return {way * emitter.size * std::sqrt(depth), way};
    }
    // Equal steps of height cut equal areas from a sphere, so an even draw of height spreads
    // directions evenly. 180 degrees gives heights from 0 to 1, a half sphere.
    const float height = Drawn({std::cos(emitter.degrees / 2 * kDegToRad), 1});
    // Rounding could push the difference below 0, and its root would be NaN.
    const Vec2 around = Rotated({std::sqrt(std::max(0.0f, 1 - height * height)), 0}, Drawn({0, 360}));
    const Vec3 way{around.x, height, around.y};
    return {way * emitter.size * std::cbrt(depth), way};
}

/// Depth first, without allocating.
template <class Visit>
void ForEachSystem(const Node& node, Visit& visit) {
    if (!node.ActiveInTree()) return;
    for (const auto& component : node.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
    for (const Node* child : node.Children()) ForEachSystem(*child, visit);
}

// Other systems on the same node as `self` are not visited, only those on nodes below.
template <class Self, class Visit>
void WithThoseBelow(Self& self, Visit visit) {
    if (!self.node().ActiveInTree()) return;
    visit(self);
    for (const Node* child : self.node().Children()) ForEachSystem(*child, visit);
}

const Material& AdditiveMaterial() {
    static const Material material{.blend = Blend::Additive, .lit = false};
    return material;
}

}  // namespace

class ParticleSystem::Runner : public System {
public:
    void RunEffects() override {
        roster.Run([](ParticleSystem& system) {
            system.Advance(system.effect.unscaled ? Time::UnscaledDelta() : Time::Delta());
        });
    }

    detail::Roster<ParticleSystem> roster;
};

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    World::Use<Runner>().roster.Join(*this, run->listed);
    if (effect.autoPlay) Begin();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    run->particles.clear();
    // Clearing `played` keeps an effect that is enabled again from destroying its node before it
    // has played.
    run->emitting = run->played = false;
}

void ParticleSystem::Play() {
    WithThoseBelow(*this, [](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    WithThoseBelow(*this, [](ParticleSystem& system) { system.run->emitting = false; });
}

void ParticleSystem::Clear() {
    WithThoseBelow(*this, [](ParticleSystem& system) { system.run->particles.clear(); });
}

bool ParticleSystem::IsAlive() const {
    bool alive = false;
    WithThoseBelow(
        *this, [&alive](const ParticleSystem& system) { alive = alive || system.IsEmitting() || system.Count() > 0; });
    return alive;
}

void ParticleSystem::Begin() {
    // A loop in progress is left alone, while a one-shot starts over and keeps its living
    // particles.
    if (!Enabled() || (run->emitting && effect.loop)) return;
    run->time = -effect.delay;
    run->owed = 0;
    run->emitting = run->fresh = run->burstDue = run->played = true;

    // Room for the busiest moment, so that a running effect never allocates.
    const float rounds = effect.loop && effect.duration > 0 ? std::ceil(effect.life.max / effect.duration) + 1 : 1;
    // Bursts of several rounds can be alive together: a life of 2.5 over a duration of 1 makes 3 +
    // 1 = 4 rounds.
    const int most =
        CeilToInt(static_cast<float>(effect.burst) * rounds + effect.rate * (effect.life.max + Time::kLongestFrame));
    run->particles.reserve(std::max(0, std::min(most, effect.limit)));
}

void ParticleSystem::Emit(int count) {
    if (!node().ActiveInTree()) return;
    run->played = true;
    for (int i = 0; i < count; ++i) {
        if (!Spawn()) return;
    }
}

void ParticleSystem::Advance(float delta) {
    if (std::exchange(run->fresh, false)) {
        // Taken at the first advance, so moving the node right after `Play` does not count as
        // distance.
        run->lastPosition = node().Position();
        const int steps = effect.prewarm ? CeilToInt(effect.life.max / kPrewarmStep) : 0;
        for (int i = 0; i < steps; ++i) Step(kPrewarmStep);
    }
    if (run->emitting || !run->particles.empty()) Step(delta);
    // Without `played`, an effect still waiting to be started would look finished and destroy its
    // node.
    if (effect.destroyWhenDone && run->played && !IsAlive()) node().Destroy();
}

void ParticleSystem::Step(float delta) {
    const Vec3 pull = Pull();
    // The living move before the births, because `RunEmission` moves newborns itself and they
    // would otherwise move twice. Removing the dead first frees room under the limit.
    for (Particle& particle : run->particles) Move(particle, delta, pull);
    std::erase_if(run->particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (run->emitting) RunEmission(delta);
}

void ParticleSystem::RunEmission(float delta) {
    const Vec3 position = node().Position();
    // Updated during the delay too, so that distance covered before the start brings no births.
    const Vec3 moved = position - std::exchange(run->lastPosition, position);
    const float before = std::exchange(run->time, run->time + delta);
    if (run->time < 0) return;

    if (std::exchange(run->burstDue, false)) Emit(effect.burst);

    const float end = effect.loop ? run->time : std::min(run->time, effect.duration);
    // Time before the start is cut off: a step from -0.1 to 0.2 counts as 0.2 s.
    run->owed += effect.rate * std::max(0.0f, end - std::max(before, 0.0f)) + effect.ratePerUnit * glm::length(moved);
    const int count = FloorToInt(run->owed);
    // The fraction carries over: 2.5 owed gives 2 births now and leaves 0.5.
    run->owed = Repeat(run->owed, 1);
    for (int i = 0; i < count; ++i) {
        Particle* particle = Spawn();
        // Births refused at the limit are dropped, not owed.
        if (!particle) break;
        // Births are spread over the frame, or a fast emitter would leave clumps.
        const float ago = static_cast<float>(count - 1 - i) / static_cast<float>(count);
        // Four births get 0.75, 0.5, 0.25 and 0 of the frame. World particles are set back along
        // the node's path, while local ones travel with it.
        if (!effect.local) particle->position -= moved * ago;
        Move(*particle, delta * ago, Pull());
    }

    if (!effect.loop) {
        // A pure burst stops emitting in the step that fires it.
        run->emitting = run->time < effect.duration && (effect.rate > 0 || effect.ratePerUnit > 0);
    } else if (run->time >= effect.duration) {
        // The burst follows at the next step, and just once even if this step spanned several
        // rounds.
        run->time = effect.duration > 0 ? Repeat(run->time, effect.duration) : 0;
        run->burstDue = true;
    }
}

// The pointer leads into the vector, so it holds only until the next birth or removal.
Particle* ParticleSystem::Spawn() {
    if (Count() >= effect.limit) return nullptr;
    const Ray launch = Launch(effect.emitter);
    Particle& particle = run->particles.emplace_back(Particle{
        .position = launch.origin,
        .velocity = launch.direction * Drawn(effect.speed),
        .life = Drawn(effect.life),
        .size = Drawn(effect.size),
        .angle = Drawn(effect.angle),
        .spin = Drawn(effect.spin),
        .color = effect.palette.empty() ? effect.color : effect.color * Random::Cosmetic().Pick(effect.palette),
        .quirk = Random::Cosmetic().OnUnitSphere(),
    });
    if (!effect.local) {
        particle.position = node().ToWorld(particle.position);
        // A w of 0 turns and scales the velocity without adding the node's position.
        particle.velocity = Vec3(node().WorldMatrix() * Vec4(particle.velocity, 0));
    }
    return &particle;
}

Vec3 ParticleSystem::Pull() const {
    // In local space the pull is turned back by the node's rotation, so that it keeps its
    // direction in the world. Otherwise it grows with the node's scale, and `abs` stops a mirrored
    // node from reversing it.
    return effect.local ? glm::conjugate(node().Rotation()) * effect.pull : effect.pull * glm::abs(node().WorldScale());
}

void ParticleSystem::Move(Particle& particle, float delta, Vec3 pull) const {
    const Vec3 before = particle.velocity;
    particle.velocity += pull * delta;
    if (effect.drag > 0) particle.velocity *= std::exp(-effect.drag * delta);
    // The mean of old and new velocity makes a constant pull without drag independent of the frame
    // rate: from rest, -10 moves a particle by -5 in 1 s, in one step or in two.
    particle.position += (before + particle.velocity) * (delta / 2);
    if (effect.sway != 0) {
        const float reach = effect.local ? effect.sway : effect.sway * node().WorldScale().x;
        // `quirk.z` shifts the phase, so that particles do not sway in step.
        particle.position.x += reach * delta * std::sin(particle.age * kSwayRate + particle.quirk.z * kPi);
    }
    particle.angle += particle.spin * delta;
    particle.age += delta;
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float lived = InverseLerp(0, particle.life, particle.age);
    Color color = particle.color * Tint();
    // Fades are shares of the life: with 0.2, a particle a tenth of the way through has half its
    // alpha.
    if (effect.fadeIn > 0) color.a *= Clamp01(lived / effect.fadeIn);
    if (effect.fadeOut > 0) color.a *= Clamp01((1 - lived) / effect.fadeOut);
    return color;
}

void ParticleSystem::Draw(DrawList& list) {
    if (run->particles.empty()) return;
    if (effect.additive && !SharedMaterial()) list.SetMaterial(&AdditiveMaterial());
    if (effect.mesh) {
        DrawMeshes(list);
    } else {
        DrawSprites(list);
    }
}

void ParticleSystem::DrawSprites(DrawList& list) const {
    const Mat4 toWorld = effect.local ? node().WorldMatrix() : Mat4(1);
    const float scale = std::abs(node().WorldScale().x);
    const Vec3 viewRight = list.ViewRight();
    const Vec3 viewUp = list.ViewUp();
    // The corners below are already in world space, so no transform may be added.
    list.SetTransform(Mat4(1));

    for (const Particle& particle : run->particles) {
        const float width = particle.size * Factor(effect.sizeOverLife, particle) * scale;
        float height = width * effect.aspect;
        Vec2 top = Rotated({0, 1}, particle.angle);
        if (effect.streak > 0) {
            const Vec3 velocity(toWorld * Vec4(particle.velocity, 0));
            const Vec2 seen{glm::dot(velocity, viewRight), glm::dot(velocity, viewUp)};
            // Without visible motion the particle keeps its own angle.
            if (Normalized(seen) != Vec2()) top = Normalized(seen);
            height += glm::length(seen) * effect.streak;
        }
        if (effect.tumble != 0) {
            // `quirk` varies the rate from half to one and a half times and shifts the start.
            const float turned =
                effect.tumble * (1 + particle.quirk.x / 2) * particle.age * kDegToRad + particle.quirk.y * kPi;
            height *= std::max(std::abs(std::cos(turned)), kThinnestTumble);
        }

        const Vec3 center = TransformPoint(toWorld, particle.position);
        const Vec3 up = (viewRight * top.x + viewUp * top.y) * (height / 2);
        // This is `top` turned a quarter clockwise: (0, 1) gives (1, 0).
        const Vec3 right = (viewRight * top.y - viewUp * top.x) * (width / 2);
        const Color color = ColorOf(particle);
        list.AddQuad(effect.sprite, {{{center - right - up, {0, 0}, color},
                                      {center - right + up, {0, 1}, color},
                                      {center + right + up, {1, 1}, color},
                                      {center + right - up, {1, 0}, color}}});
    }
}

void ParticleSystem::DrawMeshes(DrawList& list) const {
    const Mat4 toWorld = effect.local ? node().WorldMatrix() : Mat4(1);
    // World positions are final, but the node's scale must still size the mesh; in local space
    // `toWorld` brings it.
    const Vec3 scale = effect.local ? Vec3(1) : node().WorldScale();
    for (const Particle& particle : run->particles) {
        // `quirk` has unit length, as an axis must, and gives a particle its own axis to tumble
        // about.
        const Quat rotation = AngleAxis(effect.tumble * particle.age, particle.quirk) * AngleAxis(particle.angle, kUp);
        list.SetTransform(toWorld * Compose(particle.position, rotation,
                                            scale * (particle.size * Factor(effect.sizeOverLife, particle))));
        list.AddMesh(*effect.mesh, ColorOf(particle));
    }
}
