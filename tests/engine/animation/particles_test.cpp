/*
 * Checks how particle systems emit, move, end and draw. The tests hang systems on the stage's one
 * node, run frames or emit directly, and read the live particles back, with numbers chosen so that
 * the expected places and counts can be worked out by hand. Drawing goes to a list that keeps only
 * the last shape and colour it was given.
 */
#include "engine/animation/particles.h"

#include "engine/core/random.h"
#include "engine/render/shapes.h"
#include "tests/engine/animation/stage.h"

namespace {

/// Keeps what is drawn, in the world, for a viewer who looks along +z.
class Recorder : public DrawList {
public:
    void SetTransform(const Mat4& toWorld) override { transform = toWorld; }
    void SetMaterial(const Material*) override {}
    void AddSprite(const Sprite&, const Rect&, Color, const SpriteStyle&) override {}
    void AddQuad(const Sprite&, const std::array<Corner, 4>& corners) override {
        // Corners 0 and 2 serve as the low and high ends of the box, so quads and meshes can be
        // held to the same bounds.
        drawn = {TransformPoint(transform, corners[0].position), TransformPoint(transform, corners[2].position)};
        color = corners[0].color;
    }
    void AddText(TextBlock&, const Rect&, Color) override {}
    void AddMesh(const Mesh& mesh, Color tint, bool) override {
        drawn = mesh.LocalBounds().Transformed(transform);
        color = tint;
    }
    void MultiplyAlpha(float) override {}
    void Clip(const Rect&) override {}
    Vec3 ViewRight() const override { return kRight; }
    Vec3 ViewUp() const override { return kUp; }
    Vec3 ViewForward() const override { return kForward; }

    Mat4 transform{1};
    Bounds drawn;
    Color color;
};

class Particles : public Stage {
protected:
    ParticleSystem& Add(ParticleEffect effect) { return node.Add<ParticleSystem>(std::move(effect)); }
};

TEST_F(Particles, ABurstIsAliveAtOnceAndEmitsWhereItWasPlacedAfterwards) {
    ParticleSystem& puff = Add({.burst = 8, .life = 0.25f});
    // Switching the node off and on starts the burst afresh. It is alive before it holds a
    // particle; they come in the next frame, with the position and colour set in between.
    for (const float x : {3.0f, -5.0f}) {
        node.SetActive(false).SetActive(true);
        EXPECT_TRUE(puff.IsAlive());
        EXPECT_EQ(puff.Count(), 0);
        node.SetPosition({x, 0, 0});
        puff.effect.color = kBlack;
        Frames(1);
        ASSERT_EQ(puff.Count(), 8);
        EXPECT_EQ(puff.Particles()[7].position, Vec3(x, 0, 0));
        EXPECT_EQ(puff.Particles()[7].color, kBlack);
        Run(0.3f);
        EXPECT_FALSE(puff.IsAlive());
    }
}

TEST_F(Particles, EmitAsManyAsTheEffectSays) {
    // Only whole particles count: 25 a second for 0.5 s is 12.5, so 12. The looping burst fires at
    // 0, 0.6, 1.2 and 1.8 s, four times three.
    const std::pair<ParticleEffect, int> afterTwoSeconds[] = {
        {{.rate = 25, .duration = 0.5f}, 12},
        {{.rate = 10.2f, .loop = true}, 20},
        {{.rate = 10.2f, .loop = true, .delay = 1}, 10},
        {{.burst = 3, .duration = 0.6f, .loop = true}, 12},
        {{.rate = 1000, .loop = true, .limit = 40}, 40},
        {{.burst = 3, .autoPlay = false}, 0},
    };
    for (const auto& [effect, count] : afterTwoSeconds) {
        ParticleSystem& system = Add(effect);
        // No particle dies within the two seconds, so the count is the number emitted.
        system.effect.life = 10;
        Run(2);
        EXPECT_EQ(system.Count(), count);
    }
    const ParticleSystem& snow = Add({.rate = 30, .loop = true, .prewarm = true, .life = 2});
    Frames(1);
    EXPECT_NEAR(snow.Count(), 60, 2);
}

TEST_F(Particles, StayBehindUnlessLocalAndFallByTheirOwnPull) {
    ParticleEffect effect{.burst = 1, .emitter = Emitter::Box({}, kUp), .life = 5, .speed = 3, .pull = {0, -2, 0}};
    // This turns up into +x, so speed 3 gives x = 3 after a second. The pull stays unturned: half
    // of -2 times one second squared gives y = -1.
    node.SetEuler({0, 0, -90});
    ParticleSystem& loose = Add(effect);
    effect.local = true;
    ParticleSystem& carried = Add(effect);
    Frames(1);
    node.SetPosition({0, 0, 7});
    Run(1);
    EXPECT_THAT(loose.Particles()[0].position, IsNear(Vec3(3, -1, 0)));
    EXPECT_THAT(node.ToWorld(carried.Particles()[0].position), IsNear(Vec3(3, -1, 7)));
}

TEST_F(Particles, ATrailIsLaidEvenlyAlongAFastMove) {
    ParticleSystem& trail = Add({.ratePerUnit = 1, .loop = true});
    Frames(1);
    node.SetPosition({4, 0, 0});
    Frames(1);
    ASSERT_EQ(trail.Count(), 4);
    // Four units at one particle per unit leave them at 1, 2, 3 and 4, though all come in one
    // frame.
    for (int i = 0; i < 4; ++i) EXPECT_THAT(trail.Particles()[i].position, IsNear(Vec3(i + 1, 0, 0)));
}

TEST_F(Particles, LeaveTheirEmitterTheRightWayWithoutTouchingTheGamesRandomSource) {
    // Drawn from a copy, so the shared source stays where it was; the last check fails if a system
    // drew from it.
    const uint32_t next = Random(Random::Shared()).Next();
    const std::pair<Emitter, std::function<bool(Vec3, Vec3)>> cases[] = {
        {Emitter::Fan(60, 2),
         [](Vec3 at, Vec3 way) { return way.z == 0 && AngleBetween(way, kUp) < 30.1f && glm::length(at) <= 2; }},
        {Emitter::Cone(60), [](Vec3, Vec3 way) { return AngleBetween(way, kUp) < 30.1f; }},
        {Emitter::Sphere(2).OnEdge(), [](Vec3 at, Vec3 way) { return glm::distance(at, way * 2.0f) < 1e-3f; }},
        {Emitter::Ring(2, 30),
         [](Vec3 at, Vec3 way) {
             // A rise of 30 degrees gives sin 30 = 0.5 for way.y, and pointing outwards makes the
             // dot product 2 cos 30, about 1.73.
             return std::abs(glm::length(at) - 2) + std::abs(way.y - 0.5f) < 1e-3f && glm::dot(at, way) > 1;
         }},
        {Emitter::Box({2, 0, 4}, -kUp),
         [](Vec3 at, Vec3 way) { return std::abs(at.x) <= 1 && std::abs(at.z) <= 2 && way == -kUp; }},
    };
    for (const auto& [emitter, holds] : cases) {
        ParticleSystem& system = Add({.emitter = emitter, .speed = 1});
        system.Emit(100);
        for (const Particle& particle : system.Particles()) ASSERT_TRUE(holds(particle.position, particle.velocity));
        // Compares sums because a shape may vary only one part, as the box does with its single
        // direction.
        EXPECT_NE(system.Particles()[0].position + system.Particles()[0].velocity,
                  system.Particles()[1].position + system.Particles()[1].velocity);
    }
    EXPECT_EQ(Random::Shared().Next(), next);
}

TEST_F(Particles, PlayStopAndAliveIncludeChildren) {
    const Ref<Node> root = node;
    ParticleSystem& smoke = Add({.rate = 30, .loop = true, .autoPlay = false, .destroyWhenDone = true, .life = 0.1f});
    const auto& sparks =
        node.AddChild("Sparks").Add<ParticleSystem>(ParticleEffect{.rate = 30, .loop = true, .autoPlay = false});
    // Not having played yet must not count as done, or the node would be destroyed here.
    Run(1);
    smoke.Play();
    Run(1);
    smoke.Stop();
    Run(0.5f);
    EXPECT_EQ(smoke.Count(), 0);
    EXPECT_GT(sparks.Count(), 0);
    EXPECT_TRUE(smoke.IsAlive());
    Run(0.6f);
    // Checked through the Ref, since the node and its systems are gone by now and their references
    // must not be used.
    EXPECT_FALSE(root);
}

TEST_F(Particles, AreDrawnAtTheirSizeAndColourOfTheMomentScaledByTheNode) {
    node.SetPosition({10, 0, 0}).SetLocalScale(2);
    for (const bool local : {false, true}) {
        for (const MeshPtr& mesh : {MeshPtr(), Shape::Quad({1, 1}).ToMesh()}) {
            ParticleSystem& system = Add({.burst = 1,
                                          .local = local,
                                          .size = 1,
                                          .color = {1, 0.5f, 1, 1},
                                          .fadeOut = 1,
                                          .sizeOverLife = Curve::Linear({{0, 1}, {1, 3}}),
                                          .mesh = mesh});
            system.SetTint({0.5f, 1, 1, 1});
            // One frame emits and thirty more reach half the life. The curve then gives 2 and the
            // node's scale doubles it to 4, so x runs from 8 to 12. Red, green and alpha are each
            // halved once, by tint, colour and fade.
            Frames(31);
            Recorder recorder;
            system.Draw(recorder);
            EXPECT_THAT(recorder.drawn.min, IsNear(Vec3(8, -2, 0)));
            EXPECT_THAT(recorder.drawn.max, IsNear(Vec3(12, 2, 0)));
            EXPECT_THAT(Vec3(recorder.color.r, recorder.color.g, recorder.color.a), IsNear(Vec3(0.5f)));
        }
    }
}

}  // namespace
