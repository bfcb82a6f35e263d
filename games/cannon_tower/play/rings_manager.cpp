/*
 * Builds the barrier rings of a sub-level from its pattern and passes orders such as pausing,
 * fever or sinking on to them. GenerateRings makes one flat band per pattern entry; ScanRuns turns
 * the entry's 36 marks into runs, and each run becomes one tube with its triggers hung below it.
 * The ring component on the band's node then raises it and starts its rotation, so segments and
 * triggers move with their parent. Triggers and barrel are placed by turning a holder about the
 * ring's axis.
 */
#include "games/cannon_tower/play/rings_manager.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/play/level_manager.h"
#include "games/cannon_tower/play/ring_object.h"

namespace cannon_tower {
namespace {

constexpr float kRiseDelay = 1.5f;
constexpr float kRiseTime = 0.5f;
constexpr float kRaisedHeight = 0.51f;
constexpr float kTriggerHeight = 0.25f;
// A part spans 10 degrees, about 0.72 units of arc at radius 4.1, the middle of the innermost
// ring, so a depth of 0.7 covers one part. The 0.4 matches kRingWidth.
const Vec3 kBorderTriggerSize{0.4f, 0.5f, 0.7f};

MeshPtr BarrelMesh() {
    // Built on the first call and shared by the barrels, unlike the ring meshes, which differ in
    // radius and length.
    static const MeshPtr mesh = Shape::Cylinder(0.3f, 0.5f, 0.05f).At({0, 0.25f, 0}).Colored(Color::Hex(0xD94A3A)) +
                                Shape::Torus(0.3f, 0.04f).At({0, 0.12f, 0}).Colored(Color::Hex(0x3B3B4F)) +
                                Shape::Torus(0.3f, 0.04f).At({0, 0.38f, 0}).Colored(Color::Hex(0x3B3B4F)) +
                                Shape::Box({0.08f, 0.14f, 0.62f}).At({0, 0.25f, 0}).Colored(Color::Hex(0xFFC93C));
    return mesh;
}

}  // namespace

void RingElement::GoUp() {
    Tween::KillAll(node());
    Tween::LocalMoveY(node(), kRaisedHeight, kRiseTime).Delay(kRiseDelay).SetEase(Ease::Linear);
}

// Sinks by kRaisedHeight from wherever the ring is: a fully raised one goes from 0.51 to 0, one
// caught in mid-rise ends lower.
void RingElement::GoDown() {
    Tween::KillAll(node());
    // Drops a queued rotation start and the blink, which would otherwise go on acting on the
    // sinking ring.
    CancelAllCalls();
    Tween::LocalMoveY(node(), node().LocalPosition().y - kRaisedHeight, kRiseTime)
        .SetEase(Ease::Linear)
        .OnComplete(*this, [this] { node().Destroy(); });
}

// Reaches direct children only: the segments change, while the band on the ring's own node keeps
// RingParentMat and a barrel, deeper down, keeps its look.
void RingElement::ChangeMat(const std::shared_ptr<Material>& material) {
    for (Node* child : node().Children()) {
        if (auto* renderer = child->Get<MeshRenderer>()) renderer->SetMaterial(material);
    }
}

void RingElement::ChangeRenderer(bool enabled) {
    for (Node* child : node().Children()) {
        if (auto* renderer = child->Get<MeshRenderer>()) renderer->SetEnabled(enabled);
    }
}

void RingElement::StartFever() {
    if (RingsManager::instance) ChangeMat(RingsManager::instance->ColliderGlassMat);
}

void RingElement::StopFever() {
    if (RingsManager::instance) ChangeMat(RingsManager::instance->ColliderMat);
    CancelCall("StartBlinking");
    // The blink may have been cancelled while the segments were hidden.
    ChangeRenderer(true);
}

// Queues itself again every 0.1 seconds and runs until the named call is cancelled, as StopFever
// and GoDown do.
void RingElement::StartBlinking() {
    isRingRenderEnable = !isRingRenderEnable;
    ChangeRenderer(isRingRenderEnable);
    CallAfter("StartBlinking", 0.1f, [this] { StartBlinking(); });
}

void RingElement::RingScaleAnimation() {
    node().SetLocalScale({0.05f, 0.05f, 1});
    Tween::Scale(node(), {0.64f, 0.64f, 1}, 0.05f).SetEase(Ease::InOutBounce);
}

void RingsManager::Start() {
    if (!instance) instance = this;
    // Apart from the level's own generator, so that a barrel comes and goes between attempts at one level.
    barrelDice.Seed(Random::Shared().Next());
}

Node& RingsManager::BorderPartKastel(Node& parent, std::string name) const {
    Node& part = parent.AddChild(std::move(name));
    // No mesh of its own: each segment generates one, or all would share it.
    part.Add<MeshRenderer>().SetMaterial(ColliderMat);
    auto& tube = part.Add<RingObject>();
    tube.height = kBarrierHeight;
    tube._normalType = RingObject::NormalsType::Vertex;
    return part;
}

// The holder sits on the ring's axis and the caller moves the trigger out along x, so turning the
// holder swings the trigger round the ring. Callers reach the trigger as Child(0), so it must stay
// the first child.
Node& RingsManager::ColliderKastel(Node& parent) {
    Node& holder = parent.AddChild("Collider");
    Node& trigger = holder.AddChild("Trigger");
    trigger.SetTag("Border").SetLayer(kRaycastIgnoreLayer);
    trigger.Add<BoxCollider3D>(kBorderTriggerSize).SetTrigger(true);
    return holder;
}

Node& RingsManager::TNTKastel(Node& parent) {
    Node& barrel = parent.AddChild("TNT");
    barrel.Add<MeshRenderer>(BarrelMesh());
    Node& trigger = barrel.AddChild("TNTTrigger", {0, kTriggerHeight, 0});
    trigger.SetTag("TNT").SetLayer(kRaycastIgnoreLayer);
    trigger.Add<BoxCollider3D>(Vec3{0.6f, 0.5f, 0.6f}).SetTrigger(true);
    return barrel;
}

std::vector<RingElement*> RingsManager::Rings() const {
    std::vector<RingElement*> rings;
    for (Node* child : node().Children()) {
        if (auto* ring = child->Get<RingElement>()) rings.push_back(ring);
    }
    return rings;
}

void RingsManager::ClearRings() {
    for (Node* child : node().ChildrenSnapshot()) child->Destroy();
}

// Clearing each mark as it is counted keeps a run from being reported twice and ends the walk on a
// ring blocked all round, which comes out as (1, 36). With parts 34, 35, 0 and 1 blocked, m = 0
// walks back two and forward one and gives (34, 4).
std::vector<std::pair<int, int>> RingsManager::ScanRuns(std::array<int, 36>& parts) {
    std::vector<std::pair<int, int>> runs;
    for (int m = 0; m < 36; ++m) {
        if (parts[m] != 1) continue;
        parts[m] = 0;
        int n = 1;
        int back = 0;
        // Finds marks only from m = 0, where a run may wrap round from part 35; for a later m the
        // part before is free or already cleared.
        for (int k = (m + 35) % 36; parts[k] == 1; k = (k + 35) % 36) {
            parts[k] = 0;
            ++n;
            ++back;
        }
        for (int k = (m + 1) % 36; parts[k] == 1; k = (k + 1) % 36) {
            parts[k] = 0;
            ++n;
        }
        runs.emplace_back(((m - back) % 36 + 36) % 36, n);
    }
    return runs;
}

// A run of (34, 4) loses part (34 + 3) % 36 = 1 and keeps 34, 35 and 0.
void RingsManager::ReduceObstacles(std::array<int, 36>& parts) {
    // ScanRuns uses up its input, so it gets a copy and the real marks survive for the build.
    std::array<int, 36> scratch = parts;
    for (auto [start, length] : ScanRuns(scratch)) {
        // A ring that is blocked all round has no forward end: it is left as it is.
        if (length >= 3 && length < 36) parts[(start + length - 1) % 36] = 0;
    }
}

void RingsManager::GenerateRings() {
    // Comes before the early returns, so a sub-level without a pattern still loses the old rings.
    ClearRings();
    auto* levels = LevelManager::instance.Get();
    if (!levels) return;
    if (Flags().isV15_NoBarrier_Boss && levels->IsLastSubLevel()) return;
    if (levels->currentPatternNo >= std::ssize(levels->SelectedPatterns)) return;
    Ref<PresetPattern> pattern = levels->SelectedPatterns[levels->currentPatternNo];
    if (!pattern) return;

    bool barrelLeft = false;
    // The barrel also needs isV15_NearMiss, as BuildTriggers places it at a near-miss end.
    if (Flags().isV17_TNT && prefs::CurrentLevel() >= 11) barrelLeft = barrelDice.Range(0, 3) == 0;
    if (Flags().isV112_ReduceObstacle) {
        for (Parts& ring : pattern->RingList) ReduceObstacles(ring.partArray);
    }
    for (int i = 0; i < std::ssize(pattern->RingList); ++i) {
        Parts& entry = pattern->RingList[i];
        const float r0 = InnerRadius(i);
        const int sides = static_cast<int>((r0 + kRingWidth) * 10) + 60;
        Node& ringNode = BorderPartKastel(node(), pattern->node().Name());
        ringNode.SetLocalPosition({0, -0.1f, 0});
        auto& band = ringNode.Need<RingObject>();
        band.radius0 = r0;
        band.radius1 = r0 + kRingWidth;
        band.height = 0;
        band.sides = sides;
        ringNode.Need<MeshRenderer>().SetMaterial(RingParentMat);
        ringNode.Need<MeshRenderer>().castsShadow = false;
        band.UpdateMesh_New(0);

        for (auto [start, length] : ScanRuns(entry.partArray)) {
            Node& segment = BorderPartKastel(ringNode, "Segment");
            // Puts the segment's zero angle on the leading edge of its first part, with the later
            // parts following in the negative direction: start 34 gives -345.
            segment.SetLocalEuler({0, -(5.0f + 10.0f * static_cast<float>(start)), 0});
            auto& tube = segment.Need<RingObject>();
            tube.radius0 = r0;
            tube.radius1 = r0 + kRingWidth;
            tube.sides = sides;
            // The argument is the slice cut away: a run of 4 parts cuts 320 degrees and leaves 40,
            // a full ring cuts 0.
            tube.UpdateMesh_New(360.0f - 10.0f * static_cast<float>(length));
            BuildTriggers(segment, length, r0, barrelLeft);
        }
        auto& ring = ringNode.Add<RingElement>();
        // GoUp kills the tweens on the node, so it comes before the rotation is set up.
        ring.GoUp();
        ring.StartRotatation(entry.rotationType, entry.rotationDuration);
    }
}

void RingsManager::BuildTriggers(Node& segment, int length, float r0, bool& barrelLeft) {
    const Vec3 onRing{r0 + 0.2f, kTriggerHeight, 0};
    if (!Flags().isV15_NearMiss) {
        for (int t = 0; t < length; ++t) {
            Node& holder = ColliderKastel(segment);
            holder.SetLocalEuler({0, -(5.0f + 10.0f * static_cast<float>(t)), 0});
            holder.Child(0).SetLocalPosition(onRing);
        }
        return;
    }
    std::vector<Node*> holders;
    // One holder more at either end than the run has parts: for a length of 3 the angles are 5,
    // -5, -15, -25 and -35, and the first and last lie beside the run.
    for (int j = 0; j <= length + 1; ++j) {
        Node& holder = ColliderKastel(segment);
        holder.SetLocalEuler({0, 5.0f - 10.0f * static_cast<float>(j), 0});
        holder.Child(0).SetLocalPosition(onRing);
        holders.push_back(&holder);
    }
    for (Node* end : {holders.front(), holders.back()}) {
        const bool first = end == holders.front();
        // The first end takes the barrel on a draw of 0, otherwise the last end does, so it lands
        // on the first run built. The flag belongs to GenerateRings, which limits a build to one
        // barrel.
        if (barrelLeft && (!first || Random::Shared().Range(0, 2) == 0)) {
            end->Child(0).DestroyNow();
            TNTKastel(*end).SetLocalPosition({r0 + 0.2f, 0, 0});
            barrelLeft = false;
            continue;
        }
        end->SetTag("NearMissPart");
        Node& trigger = end->Child(0);
        trigger.SetTag("NearMissPart");
        trigger.SetLocalPosition({r0 - 0.3f, kTriggerHeight, 0});
    }
}

// Holds a ring in mid-rise too, since PauseRotation pauses the node's tweens and not just the
// turn.
void RingsManager::StopRingsRotation() {
    for (RingElement* ring : Rings()) ring->PauseRotation();
}

void RingsManager::UnpauseRingsRotation() {
    for (RingElement* ring : Rings()) ring->UnpauseRotation();
}

void RingsManager::GoDown() {
    for (RingElement* ring : Rings()) ring->GoDown();
}

void RingsManager::SlowMovement() {
    for (RingElement* ring : Rings()) ring->SlowRotation();
}

void RingsManager::RegularMovement() {
    for (RingElement* ring : Rings()) ring->RegularRotation();
}

void RingsManager::StartFever() {
    for (RingElement* ring : Rings()) ring->StartFever();
}

void RingsManager::StopFever() {
    for (RingElement* ring : Rings()) ring->StopFever();
}

void RingsManager::ClearParts() {
    if (node().ChildCount() > 0) node().Child(0).Destroy();
}

void RingsManager::ScaleUpRing() {
    node().SetLocalScale({0.1f, 0.1f, 1});
    Tween::Scale(node(), {1, 1, 1}, 0.5f).SetEase(Ease::OutBack);
    if (node().ChildCount() > 0) node().Child(0).SetActive(true);
}

}  // namespace cannon_tower
