/*
 * Runs the tower's discs: building the ring, colouring it, marking walls and breaking it up when
 * the ball gets through. Physics callbacks arrive at a FigurePart, which looks at the ball's state
 * and either smashes its Figure, bounces the ball or leaves a splat. Figure::m_killed is what the
 * parts share: once it is set, later hits on the same disc neither score nor stop the ball.
 * BuildObj must have filled m_parts before colours or a mask are applied, as both work through
 * that list.
 */
#include "games/tower_descent/tower/figure.h"

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/tower_descent/data/sounds_man.h"
#include "games/tower_descent/fx/effect.h"
#include "games/tower_descent/play/ball.h"
#include "games/tower_descent/play/ball_down_game.h"
#include "games/tower_descent/play/scenery.h"

namespace tower_descent {
namespace {

constexpr float kPulseOut = 0.1f;  // seconds
constexpr float kPulseBack = 0.15f;
constexpr float kSplatDepth = -0.02f;
constexpr float kSplatMinSize = 0.4f;
constexpr float kSplatMaxSize = 0.64f;
// AngleAxis takes degrees, so BornInq converts this; 300 radians is over 47 full turns, which
// leaves the splat at practically any angle.
constexpr float kSplatMaxTurn = 300;  // radians
constexpr float kSplatMinLife = 8;    // seconds
constexpr float kSplatMaxLife = 12;

}  // namespace

// Expects the node to hold just the template's part, since it adds copies beside whatever is
// there. Without children the list stays empty, and SetColors and SetMask then do nothing.
void Figure::BuildObj() {
    m_parts.clear();
    if (node().ChildCount() == 0) return;
    Node& part = node().Child(0);
    // Sets the link back to this figure on the original and the copies alike, and lists them in
    // ring order, which is the order SetMask indexes.
    const auto keep = [this](Node& made) {
        if (auto* found = made.Get<FigurePart>()) {
            found->m_figure = *this;
            m_parts.emplace_back(*found);
        }
    };
    keep(part);
    const Vec3 position = part.LocalPosition();
    const Quat rotation = part.LocalRotation();
    for (int i = 1; i < m_numParts; ++i) {
        // Each copy is turned from part 0's place, not from the previous copy, so rounding does
        // not build up. With 6 parts the turns are 60, 120, 180, 240 and 300 degrees; with 1 the
        // loop does not run.
        const Quat turn = AngleAxis(360.0f / static_cast<float>(m_numParts) * static_cast<float>(i), kUp);
        Node& copy = part.Copy({.parent = &node()});
        copy.SetLocalPosition(turn * position).SetLocalRotation(turn * rotation);
        keep(copy);
    }
}

// Paints walls in c1 as well, so the wall colour has to be applied by a SetMask after this.
void Figure::SetColors(Color c1, Color c2) {
    m_c1 = c1;
    m_c2 = c2;
    for (const Ref<FigurePart>& part : m_parts) {
        if (part) part->SetColor(c1);
    }
}

// A 1 makes a wall in the second colour; any other value only recolours the part and does not open
// an existing wall. Mask {1, 0, 1} on six parts makes walls of 0 and 2, paints 1 in the first
// colour and leaves 3 to 5 as they were.
void Figure::SetMask(const std::vector<int>& mask) {
    const size_t count = std::min(mask.size(), m_parts.size());
    for (size_t index = 0; index < count; ++index) {
        FigurePart* part = m_parts[index].Get();
        if (!part) continue;
        if (mask[index] == 1) {
            part->SetWall();
            part->SetColor(m_c2);
        } else {
            part->SetColor(m_c1);
        }
    }
}

void Figure::SetMask(const std::vector<int>& mask, Color c1, Color c2) {
    m_c1 = c1;
    m_c2 = c2;
    SetMask(mask);
}

void Figure::_TriggerEnter(FigurePart&, Vec3) {
    // The figure is already marked killed and emptied when the game hears of the crash.
    KillMe();
    if (BallDownGame::_instance) BallDownGame::_instance->onBrickCrash();
}

void Figure::KillMe() {
    m_killed = true;
    Random& random = Random::Cosmetic();
    for (Node* part : node().ChildrenSnapshot()) {
        const Vec3 side{part->Position().x < 0 ? -1.0f : 1.0f, 0, 0};
        if (auto* body = part->Get<Body3D>()) {
            // The parts were kinematic, which ignores forces and pulls, so they become dynamic and
            // lose their locks. FallPull with kFlyingPull stands in for gravity.
            body->SetType(BodyType::Dynamic).SetUsesGravity(false).SetLocks({});
            body->SetVelocity((kUp + side + kForward) * kPartSpeed);
            body->SetAngularVelocity({static_cast<float>(random.Range(-kSpinRange, kSpinRange)),
                                      static_cast<float>(random.Range(-kSpinRange, kSpinRange)),
                                      static_cast<float>(random.Range(-kSpinRange, kSpinRange))});
            part->GetOrAdd<FallPull>().pull = kFlyingPull;
        }
        // A flying part must not touch the ball or set off its trigger again.
        if (auto* collider = part->Get<Collider3D>()) collider->SetEnabled(false);
        part->DestroyAfter(kPartLife);
    }
    // Out of the tower, so that the figure is empty while it waits to go.
    Node* tower = node().Parent() ? node().Parent()->Parent() : nullptr;
    while (node().ChildCount() > 0) node().Child(0).SetParent(tower);
    // The parts now hang elsewhere, so they outlast the figure: it goes after 1 second, they after
    // 3.
    node().DestroyAfter(kEmptyLife);
}

void Figure::ScaleEffect() {
    auto* fx = node().Get<EffectProc>();
    // A second pulse begun during the first would take the swollen scale as its resting one and
    // leave the disc wider. From scale 1, x and z go to 1.2 and back while y stays.
    if (!fx || fx->HasEffects()) return;
    const Vec3 s = node().LocalScale();
    const Vec3 p{kPulse * s.x, s.y, kPulse * s.z};
    fx->Add<FxScale>(s, p, kPulseOut);
    fx->Add<FxScale>(p, s, kPulseBack);
    SoundsMan::Play("ball_brick", 0);
}

void FigurePart::SetColor(Color c) {
    if (auto* renderer = node().Get<MeshRenderer>()) renderer->SetTint(c);
}

void FigurePart::SetWall() {
    m_wall = true;
    if (auto* collider = node().Get<Collider3D>()) collider->SetTrigger(false);
}

void FigurePart::OnTriggerBegin3D(const Contact3D& hit) {
    Enter(hit.node);
}

// Reached through a passable part's trigger, or from a wall hit in fire mode. A ball that is not
// driving gets a splat instead of smashing the figure.
void FigurePart::Enter(Node& other) {
    auto* ball = other.Get<BallDownBall>();
    if (ball && ball->IsKilled()) return;
    auto* mover = other.Get<BallMover>();
    if (!mover || mover->isStopped()) {
        BornInq(other, nullptr, ball);
        return;
    }
    Figure* figure = m_figure.Get();
    // Falls back to the parent for a part that has no live link to its figure.
    if (!figure && node().Parent()) figure = node().Parent()->Get<Figure>();
    // A figure is smashed and scored once.
    if (!figure || figure->IsKilled()) return;
    // glm::min works per component, so the stored height only ever goes down.
    mover->SetLastKillPos(glm::min(figure->node().Position(), mover->LastKillPos()));
    figure->_TriggerEnter(*this, {});
    if (ball) ball->SetKillCounter(ball->KillCounter() + 1);
    // A wall of the same figure may have stopped the ball in the same step.
    mover->KeepDriving();
}

void FigurePart::OnContactBegin3D(const Contact3D& hit) {
    if (!m_wall) return;
    auto* mover = hit.node.Get<BallMover>();
    if (!mover || !mover->isMoved()) return;
    auto* ball = hit.node.Get<BallDownBall>();
    // In fire mode a wall breaks like a passable part.
    if (ball && ball->IsFireMode()) {
        Enter(hit.node);
        return;
    }
    Figure* figure = m_figure.Get();
    if (figure && figure->IsKilled()) {
        // The wall of a smashed figure stops nothing.
        mover->KeepDriving();
        return;
    }
    if (figure) figure->ScaleEffect();
    // BornInq leaves nothing while the mover still reports isMoved(), so the bounce comes first.
    mover->BallWall();
    BornInq(hit.node, nullptr, ball);
}

void FigurePart::BornInq(Node& other, BallMover*, BallDownBall* b) {
    auto* inq = other.Get<Inq>();
    if (!inq || inq->m_prefInq.empty()) return;
    if (auto* mover = other.GetAbove<BallMover>(); mover && mover->isMoved()) return;
    const Vec3 at = inq->node().Position();
    // As a child of the part, the splat turns with the tower and flies off with a smashed disc.
    Node& splat =
        Templates::Instantiate(inq->m_prefInq, {.parent = &node(), .position = Vec3{at.x, at.y, kSplatDepth}});
    Random& random = Random::Cosmetic();
    splat.SetLocalScale(random.Range(kSplatMinSize, kSplatMaxSize));
    splat.SetLocalRotation(AngleAxis(random.Range(0.0f, kSplatMaxTurn) * kRadToDeg, {0, 0, 1}));
    if (!b) b = other.GetAbove<BallDownBall>();
    // The splat's shader takes only the fading alpha of its colour; the tint gives it the ball's.
    if (auto* renderer = splat.GetBelow<MeshRenderer>(); renderer && b) renderer->SetTint(b->GetColor());
}

void InqDot::Awake() {
    m_lifeTime = Random::Cosmetic().Range(kSplatMinLife, kSplatMaxLife);
    mr = node().GetBelow<MeshRenderer>(Search::All);
    // The extra tenth of a second lets the fade reach zero before the node goes.
    node().DestroyAfter(m_lifeTime + 0.1f);
}

void InqDot::Update() {
    m_time += Time::Delta();
    // With a life of 10 seconds the alpha is 0.75 after 2.5; the clamp holds it at 0 past the end.
    if (mr) mr->OwnMaterial().Set("_Color", m_color.WithAlpha(1 - Clamp01(m_time / m_lifeTime)));
}

void InqDot::Build(Color c) {
    m_color = c;
    if (mr) mr->OwnMaterial().Set("_Color", c);
    // A splat drawn as a plain quad has no decal to rebuild.
    m_decal = node().GetBelow<Decal>(Search::All);
    auto* surface = node().Parent() ? node().Parent()->Get<MeshRenderer>() : nullptr;
    if (m_decal && surface) m_decal->Project(*surface);
}

}  // namespace tower_descent
