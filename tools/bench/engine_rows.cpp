/*
 * Measures the engine's own overhead on crowds of simple nodes: how the time of a frame grows with
 * its components, how often a settled frame allocates, and how many draw calls a thousand sprites,
 * labels or meshes take. Each measuring function builds its own World or Harness, fills it through
 * the helpers and returns Figures, where a fourth value is the budget. The constants at the end
 * register the functions as rows.
 */
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "tests/support/harness/harness.h"
#include "tools/bench/bench.h"

namespace bench {
namespace {

constexpr int kCrowd = 1000;

/// A component with a little work in each frame.
class Drifter : public Component {
    // The small factor lets the position change in each frame while the crowd hardly leaves its
    // place.
    void Update() override { node().SetLocalPosition(node().LocalPosition() + kUp * Time::Delta() * 0.001f); }
};

/// A component with a routine and a repeating call that both keep coming due.
class Ticker : public Component {
    void Start() override {
        StartRoutine(Count());
        CallEvery("Count", 0, 0.1f, [this] { ++count; });
    }

    Routine Count() {
        // Never returns. Each turn waits for a time to pass and then for the end of a frame, so
        // the routine keeps using both kinds of wait.
        for (;; ++count) {
            co_await Seconds(0.05f);
            co_await EndOfFrame{};
        }
    }

    int count = 0;
};

Node& Scattered() {
    return Node::Create("Item", WithZ(Random::Cosmetic().InUnitCircle() * 2.5f));
}

Color AnyColor() {
    return Color::FromHsv(Random::Cosmetic().Value(), 0.6f, 1);
}

void AddSpritesAndLabels() {
    Camera::Orthographic("Camera", 5, kBlack);
    for (int i = 0; i < kCrowd; ++i) {
        // Circles and rings alternate, with a label after each sprite. Drawn one at a time, the
        // crowd would take about 2,000 draw calls.
        Scattered().Add<SpriteRenderer>(i % 2 ? Sprite::Circle() : Sprite::Ring(0.3f), Vec2(0.3f), AnyColor());
        Scattered().Add<WorldText>(std::to_string(i), 0.2f);
    }
}

double SecondsToUpdate(int components) {
    // The nodes are created without naming a world, so this one has to exist before them, and it
    // must live until the timing is over.
    World world;
    for (int i = 0; i < components; ++i) Scattered().Add<Drifter>();
    return SecondsEach([&world] { world.RunFrame(); });
}

Figures Scaling() {
    const double few = SecondsToUpdate(kCrowd);
    const double many = SecondsToUpdate(10 * kCrowd);
    // Time in proportion to the number of components would give a ratio of 10, so the budget of 12
    // leaves a fifth on top. Work that grew with the square would tend towards 100.
    return {{"a frame of 1,000 components", few * 1e6, "µs"}, {"10,000 against 1,000", many / few, "times", 12}};
}

Figures IdleFrame() {
    constexpr int kFrames = 120;
    Harness harness;
    AddSpritesAndLabels();
    for (int i = 0; i < 100; ++i) Scattered().Add<Drifter>().node().Add<Ticker>();
    Node& canvas = ui::Canvas::Overlay(Node::Create("Canvas")).node();
    ui::AddText(ui::Add<ui::Button>(canvas, "Button", {}, {400, 140}).node(), "Caption", "A button", {}, 56);
    // The press is never released, so the measured frames include a pointer that is held down.
    harness.Press({10, 10});

    const auto allocationsInFrames = [&harness] {
        const long before = Allocations();
        for (int frame = 0; frame < kFrames; ++frame) {
            harness.RunFrames();
            harness.Draw();
        }
        return static_cast<double>(Allocations() - before);
    };
    allocationsInFrames();  // lets every buffer reach its size
    // The budget is 0, so a single allocation in all 120 frames, about 0.008 per frame, already
    // exceeds it.
    return {{"heap allocations, drawing included", allocationsInFrames() / kFrames, "", 0}};
}

Figures SpritesAndLabels() {
    Harness harness;
    AddSpritesAndLabels();
    return {{"draw calls for 1,000 of each", static_cast<double>(harness.Draw().drawCalls), "", 5}};
}

Figures Meshes() {
    Harness harness;
    Camera::Perspective("Camera", 60, kBlack);
    const MeshPtr triangle =
        Mesh::From({{{{0, 0, 0}, -kForward}, {{0, 0.1f, 0}, -kForward}, {{0.1f, 0, 0}, -kForward}}, {0, 1, 2}});
    // Taken before any mesh is added, and subtracted below so that the figures leave out what an
    // empty scene costs.
    const int emptyScene = harness.Draw().drawCalls;
    // All share one triangle but differ in colour, so the budget of one call holds only if colour
    // does not split the batch.
    for (int i = 0; i < kCrowd; ++i) Scattered().Add<MeshRenderer>(triangle, AnyColor());
    const int onePass = harness.Draw().drawCalls - emptyScene;
    Node::Create("Sun").Add<DirectionalLight>();
    // Still compared with the scene that had no light, so the calls of the shadow pass are part of
    // the difference.
    const int twoPasses = harness.Draw().drawCalls - emptyScene;
    return {{"draw calls for 1,000 in different colours", static_cast<double>(onePass), "", 1},
            {"the same with a shadow pass", static_cast<double>(twoPasses), "", 2}};
}

// Constructing a Row puts a copy in the shared list, so nothing has to refer to this array.
const Row kRows[] = {
    {Row::Section::Engine, "components", Scaling},
    {Row::Section::Engine, "idle_frame", IdleFrame},
    {Row::Section::Engine, "sprites_and_labels", SpritesAndLabels},
    {Row::Section::Engine, "meshes", Meshes},
};

}  // namespace
}  // namespace bench
