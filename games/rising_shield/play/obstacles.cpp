/*
 * Moves the obstacles of the falling levels and clears them away. StartValues sets a body going
 * when enabled, then alters it as its world height drops past set marks; Randomizer varies spin
 * and place on enabling. Level9 and Repeater copy templates over time from routines, and Destroyer
 * removes what has gone too far from the world's origin.
 */
#include "games/rising_shield/play/obstacles.h"

#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"

namespace rising_shield {
namespace {

// 1.34 * 1.5 = 2.01, so something at this speed falls about 29.4 units in one Spawner::kPeriod.
constexpr float kStreamSpeed = 1.34f * StartValues::kStreamFactor;  // units per second
constexpr float kSquareScale = 0.3f;
constexpr float kRainSpread = 5;
constexpr float kRainDrop = 5;
constexpr float kRainRespin = 0.1f;  // seconds
constexpr float kRainSpin = 600;     // degrees per second
constexpr float kRainInterval = 0.6f;

}  // namespace

void StartValues::OnEnable() {
    grav = gravityScale;
    gravChange = false;
    velChange = false;
    rigidbody = node().Get<Body2D>();
    if (!rigidbody) return;
    rigidbody->SetVelocity(Vec2(velocity) * kStreamFactor);
    rigidbody->SetAngularVelocity(angularVelocity);
}

void StartValues::Update() {
    if (!rigidbody) return;
    const float height = node().Position().y;
    // Unlike the two changes below, this one has no latch: it repeats in each frame at or below
    // the mark. It also unlocks the body, so that contacts begin to change its gravity.
    if (height <= massHeight && massHeight != 0) {
        rigidbody->SetMass(mass);
        locked = false;
    }
    if (height <= gravityHeight && !gravChange) {
        rigidbody->SetGravityScale(grav);
        gravChange = true;
    }
    if (height <= velocityHeight && !velChange) {
        velChange = true;
        rigidbody->SetVelocity(rigidbody->Velocity() + additionalVelocity);
        rigidbody->SetAngularVelocity(rigidbody->AngularVelocity() + additionalAngular);
        // Cleared once spent, so enabling the component again, which resets velChange, adds no
        // second push.
        additionalVelocity = {};
        additionalAngular = 0;
    }
}

void StartValues::OnContactBegin(const Contact2D&) {
    // A hit above gravityHeight is not final: the crossing later puts grav in place of this value.
    if (!locked && rigidbody) rigidbody->SetGravityScale(kHitGravity);
}

Routine Level9::Rain() {
    count = kSquares;
    while (count >= 1) {
        if (squareKastel) {
            const Vec3 at =
                node().Position() + kRight * Random::Shared().Range(-kRainSpread, kRainSpread) + -kUp * kRainDrop;
            Node& square = squareKastel->Copy({.position = at});
            square.SetLocalScale(kSquareScale);
            square.SetName(node().Name());
            Ref<Body2D> body = square.Get<Body2D>();
            if (body) body->SetVelocity({0, -kStreamSpeed});
            co_await Seconds(kRainRespin);
            // The square may already have gone.
            if (body) {
                // Set again after the wait, replacing whatever changed the velocity meanwhile. The
                // two waits add up to about 0.7 s a square.
                body->SetVelocity({0, -kStreamSpeed});
                body->SetAngularVelocity(Random::Shared().Range(-kRainSpin, kRainSpin));
            }
        }
        co_await Seconds(kRainInterval);
        count -= 1;
    }
}

void Randomizer::OnEnable() {
    // This adds to the spin, while StartValues::OnEnable overwrites it; on a node with both, the
    // random part survives only if StartValues is enabled first.
    if (auto* body = node().Get<Body2D>())
        body->SetAngularVelocity(body->AngularVelocity() + Random::Shared().Range(-100.0f, 100.0f));
    const Vec3 shift = -kRight * Random::Shared().Range(-1.0f, 1.0f) + kUp * Random::Shared().Range(-2.0f, 2.0f);
    node().SetPosition(node().Position() + shift);
}

Routine Repeater::Emit() {
    velo = {};
    co_await Seconds(delay);
    while (count > 0) {
        if (template_) {
            Node& copy = template_->Copy({.parent = &node(), .position = node().Position()});
            copy.SetActive(true);
            // A copy without a body gets no push, and the stream goes on.
            if (auto* body = copy.Get<Body2D>()) body->SetVelocity(body->Velocity() + velo);
        }
        // Grows after the copy, so the first gets no push: with a buildVelocity of (0, -1), three
        // copies get 0, -1 and -2 on top of their own velocity.
        velo += buildVelocity;
        count -= 1;
        co_await Seconds(time);
    }
}

void Destroyer::Update() {
    Node& self = node();
    if (self.IsDoomed()) return;
    const Vec3 position = self.Position();
    // A node below -kReach is also farther than kReach from the origin, so only names with "Back"
    // come to the second branch. A backdrop far above, such as at y = 150, therefore stays, and
    // one at y = -101 takes its whole level with it.
    if (glm::length(position) > kReach && self.Name().find("Back") == std::string::npos) {
        self.Destroy();
    } else if (position.y < -kReach) {
        if (Node* parent = self.Parent()) parent->Destroy();
    }
}

}  // namespace rising_shield
