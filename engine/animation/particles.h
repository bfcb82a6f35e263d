#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/render/renderer.h"

/// One value, or a range that each particle draws its own from.
struct Spread {
    Spread(float value) : min(value), max(value) {}
    Spread(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

/// Where particles are born and which way they fly, in the node's own axes. Angles are the whole opening.
struct Emitter {
    enum class Kind { Fan, Cone, Ring, Box };

    /// Outwards in the x-y plane, for flat games and the UI.
    static Emitter Circle(float radius = 0) { return Fan(360, radius); }
    /// A part of that circle, about +y.
    static Emitter Fan(float degrees, float radius = 0) { return {Kind::Fan, degrees, Vec3(radius)}; }
    static Emitter Sphere(float radius = 0) { return Cone(360, radius); }
    /// A part of that sphere, about +y; 180 is a dome.
    static Emitter Cone(float degrees, float radius = 0) { return {Kind::Cone, degrees, Vec3(radius)}; }
    /// Outwards from the edge of a level circle, climbing at an angle: a splash.
    static Emitter Ring(float radius, float climbDegrees = 0) {
        return {Kind::Ring, climbDegrees, Vec3(radius), kUp, true};
    }
    /// Anywhere in a box, all one way: snow, wind.
    static Emitter Box(Vec3 size, Vec3 direction = kUp) { return {Kind::Box, 0, size, direction}; }

    /// At the full radius only. With a speed below 0 the particles gather.
    Emitter OnEdge() const { return {kind, degrees, size, direction, true}; }

    Kind kind = Kind::Fan;
    float degrees = 360;
    Vec3 size;
    Vec3 direction = kUp;
    bool onEdge = false;
};

/// All that a `ParticleSystem` does. Name the fields in the order they have here:
///
///     node.Add<ParticleSystem>(ParticleEffect{.burst = 24, .life = {0.4f, 0.7f}, .speed = {3, 6}, .color = kSun, .pull
///     = {0, -9, 0}});
///
/// Lengths are in the node's own units, so scaling the node scales the effect; below a canvas they are canvas units.
/// The curves run over a particle's life, from 0 to 1, and multiply; an empty one is 1.
struct ParticleEffect {
    // When
    int burst = 0;          // at the start of each round
    float rate = 0;         // per second during a round
    float ratePerUnit = 0;  // for each world unit that the node moves during a round
    float duration = 1;     // of a round
    bool loop = false;
    float delay = 0;
    bool prewarm = false;          // begins as if it had already run for one life
    bool autoPlay = true;          // at each activation
    bool destroyWhenDone = false;  // the node, once it and the systems below it have played and died
    bool unscaled = false;
    int limit = 1000;  // of particles alive

    // At birth
    bool local = false;  // particles move with the node instead of staying behind in the world
    Emitter emitter;
    Spread life = 1;
    Spread speed = 0;
    Spread size = 0.2f;  // a sprite's width; a mesh's scale
    Spread angle = 0;    // a sprite turns on the screen, a mesh about y
    Spread spin = 0;     // degrees per second
    Color color = kWhite;
    std::vector<Color> palette;  // each particle draws one, which multiplies `color`

    // Over life
    Vec3 pull;         // acceleration along the world's axes
    float drag = 0;    // the speed falls to 1/e in 1/drag seconds
    float sway = 0;    // top speed of a drift from side to side
    float tumble = 0;  // about so many degrees per second end over end: confetti, debris
    float fadeIn = 0;  // fractions of the life
    float fadeOut = 0.3f;
    Curve sizeOverLife;

    // Looks
    Sprite sprite = Sprite::Circle();  // `Sprite()` is a plain rectangle
    float aspect = 1;                  // a sprite's height over its width
    float streak = 0;  // above 0, a sprite points along its way and is longer by what it covers in so many seconds
    MeshPtr mesh;      // instead of the sprite, in the renderer's material
    bool additive = false;
};

struct Particle {
    Vec3 position;  // in the world, or in the node's space if the effect is local
    Vec3 velocity;
    float age = 0;
    float life = 1;  // it dies when its age reaches this
    float size = 1;
    float angle = 0;
    float spin = 0;
    Color color;
    Vec3 quirk;  // a random direction of its own, for swaying and tumbling
};

/// Emits, moves and draws the particles of one effect. They move after the late updates, and that is also when playing
/// first emits, so an effect may be activated first and placed and coloured afterwards. Deactivation clears it.
/// The renderer's tint colours the particles that are alive; `effect.color` those still to be born.
class ParticleSystem final : public Renderer {
public:
    explicit ParticleSystem(ParticleEffect effect = {}) : effect(std::move(effect)) {}

    /// It may be changed at any time.
    ParticleEffect effect;

    // These four include the systems on active nodes below this one.

    /// Starts a new round, unless it is looping already. On an inactive node it does nothing.
    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    /// Removes the particles.
    void Clear();
    /// From `Play` until the emission has ended and the last particle has died.
    bool IsAlive() const;

    bool IsEmitting() const { return run->emitting; }
    /// At once, playing or not.
    void Emit(int count);
    /// Oldest first. They may be changed.
    std::span<Particle> Particles() { return run->particles; }
    int Count() const { return static_cast<int>(run->particles.size()); }

    void Draw(DrawList& list) override;

private:
    class Runner;

    struct Run {
        std::vector<Particle> particles;
        float time = 0;  // within the round; below 0 during the delay
        float owed = 0;  // the fraction of a particle that the rates have earned
        Vec3 lastPosition;
        bool emitting = false;
        bool fresh = false;  // playing, but not yet advanced
        bool burstDue = false;
        bool played = false;
        bool listed = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Begin();
    void Advance(float delta);
    void Step(float delta);
    void RunEmission(float delta);
    Particle* Spawn();
    void Move(Particle& particle, float delta, Vec3 pull) const;
    Vec3 Pull() const;
    Color ColorOf(const Particle& particle) const;
    void DrawSprites(DrawList& list) const;
    void DrawMeshes(DrawList& list) const;

    Transient<Run> run;
};
