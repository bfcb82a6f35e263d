/*
 * Answers the shield's contacts with enemies: a hit throws sparks at the contact point and
 * restarts the ring's age, from which Update works out its size and alpha.
 */
#include "games/rising_shield/play/hit_sparks.h"

#include "engine/core/clock.h"
#include "engine/physics2d/physics2d.h"

namespace rising_shield {
namespace {

constexpr std::string_view kEnemy = "Enemy";
constexpr float kRingAlpha = 0.9f;
constexpr float kRingFrom = 0.5f;  // of its full size
constexpr float kRingSize = 1.3f;

}  // namespace

void HitSparks::OnContactBegin(const Contact2D& hit) {
    const bool enemy = hit.node.Tag() == kEnemy || (hit.body && hit.body->node().Tag() == kEnemy);
    // A skipped hit leaves lastShown alone. Of hits at 1.00, 1.10 and 1.13 seconds, the second is
    // dropped and the third shows.
    if (!enemy || (lastShown >= 0 && Time::Now() - lastShown < kGap)) return;
    lastShown = Time::Now();
    const Vec3 at = WithZ(hit.point);
    if (sparks) {
        sparks->node().SetPosition(at);
        sparks->Emit(kSparks);
    }
    if (ring) {
        ring->node().SetActive(true);
        ringAge = 0;
    }
}

void HitSparks::Update() {
    if (!ring || ringAge >= kRingTime) return;
    ringAge += Time::Delta();
    const float t = std::min(ringAge / kRingTime, 1.0f);
    ring->node().SetPosition(node().Position());
    // Eases out, growing fastest at first: at t = 0.5 the scale is 1.3 * (0.5 + 0.5 * 0.75), about
    // 1.14, and the alpha 0.45.
    ring->node().SetLocalScale(Vec3(kRingSize * (kRingFrom + (1 - kRingFrom) * (1 - (1 - t) * (1 - t)))));
    ring->SetAlpha(kRingAlpha * (1 - t));
    if (t >= 1) ring->node().SetActive(false);
}

}  // namespace rising_shield
