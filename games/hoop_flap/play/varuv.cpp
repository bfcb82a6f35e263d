/*
 * Drives the ball and its looks. A flap sets the body's velocity, the trigger and contact
 * callbacks decide between pass, rim touch, failure and success, and the results go out as Neuron
 * events that the ball and its animation also hear. The last hoop touched links the callbacks: a
 * rim contact stores it, leaving the pass trigger reads it to tell a swish from a plain pass, and
 * the pass then clears it. Most callbacks act only while App is in the Playing state.
 */
#include "games/hoop_flap/play/varuv.h"

#include "engine/core/random.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/challenges/finish_line.h"
#include "games/hoop_flap/hoops/hoop_spawner.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "games/hoop_flap/ui/services.h"
#include "games/hoop_flap/view/game_camera.h"

namespace hoop_flap {
namespace {

constexpr float kBounceFloor = 1.5f;   // units per second of impact that make no sound
constexpr float kBounceSlope = 0.05f;  // volume for each unit per second above that
constexpr Vec3 kParked{0, 1000, 0};

// Without a finish line, as when no course has one, a failure leaves the second chance open.
GameOverType FailureKind() {
    return PevvyFinishLine::i() ? PevvyFinishLine::i()->GetGameOverType() : GameOverType::CanContinue;
}

}  // namespace

void Varuv::Awake() {
    Singleton::Awake();
    body = node().Need<Body2D>();
    Freeze();
}

void Varuv::Freeze() {
    // Flap refuses to act on a body that is not dynamic, so this also blocks taps.
    body->SetType(BodyType::Static);
    SetEnabled(false);
}

void Varuv::Forget() {
    lastHoopCollided = nullptr;
    lastCollided = nullptr;
}

float Varuv::ScrollSpeed() const {
    if (const Challenge* challenge = currentChallenge.Get()) return challenge->scrollSpeed;
    return Parameters::SampleParameter("Scroll Speed");
}

void Varuv::OnNewGame(Challenge* challenge) {
    // Drops the delayed Freeze from OnBackToMenu, which would otherwise stop the ball in a game
    // started within that second.
    CancelAllCalls();
    SetEnabled(false);
    Forget();
    body->SetType(BodyType::Static);
    body->Teleport(kStart);
    currentChallenge = challenge;
}

void Varuv::OnStartGame() {
    body->SetType(BodyType::Dynamic);
    controlled = true;
    SetEnabled(true);
}

void Varuv::OnPause() {
    Freeze();
}

void Varuv::OnUnpause() {
    body->SetType(BodyType::Dynamic);
    SetEnabled(true);
    // A flap sets both velocity components, so play resumes with a fresh push instead of depending
    // on what the static body kept.
    Flap();
}

void Varuv::OnPassHoop(int /*swish*/) {
    Forget();
    if (pass) pass->Play();
    // Restores the horizontal speed, which a rim may have changed, and picks up the current scroll
    // speed; the fall goes on as it was.
    if (body->Type() == BodyType::Dynamic) body->SetVelocity({ScrollSpeed(), body->Velocity().y});
}

void Varuv::OnGameOver(GameOverType type) {
    // After a success control stays on, so Update can keep the ball in the air by flapping.
    if (type != GameOverType::Success) controlled = false;
}

void Varuv::OnContinue() {
    SetEnabled(false);
    Forget();
    body->SetType(BodyType::Static);
    float x = 0;
    if (const HoopSpawner* spawner = HoopSpawner::i(); spawner && spawner->GetCurrentHoop()) {
        x = spawner->GetCurrentHoop()->GetX();
    } else if (const PevvyFinishLine* finish = PevvyFinishLine::i()) {
        x = finish->node().Position().x;
    }
    // On a course that runs leftwards the ball waits to the right of the hoop.
    const Challenge* challenge = currentChallenge.Get();
    // For a hoop at x = 40 the ball waits at 31, or at 49 when the course runs leftwards. With
    // neither hoop nor finish line, x stays 0.
    const float lead = challenge && challenge->scrollSpeed < 0 ? kContinueLead : -kContinueLead;
    body->Teleport({x + lead, 0});
}

void Varuv::OnBackToMenu() {
    CallAfter("Freeze", 1, [this] { Freeze(); });
}

void Varuv::Flap() {
    if (!controlled || body->Type() != BodyType::Dynamic) return;
    float scroll = 0;
    float flap = 0;
    if (const Challenge* challenge = currentChallenge.Get()) {
        scroll = challenge->scrollSpeed;
        flap = challenge->flapForce;
        // Below the middle the push is turned round, so with a positive force a tap drives the
        // ball away from the middle on both sides.
        if (challenge->flapCentered && node().Position().y < 0) flap = -flap;
    } else {
        scroll = Parameters::SampleParameter("Scroll Speed");
        flap = Parameters::SampleParameter("Flap Force");
    }
    // The velocity is replaced, not added to, so quick taps do not build up speed.
    body->SetVelocity({scroll, flap});
    // Lets the same collider sound again after a flap.
    lastCollided = nullptr;
    if (VaruvAnimation* looks = VaruvAnimation::i()) looks->Flap();
}

void Varuv::Update() {
    const float y = body->Position().y;
    // Gravity changes sign with the side of the middle the ball is on. With a challenge gravity of
    // -30, dropping below y = 0 sets +30, and coming back up sets -30 again. Comparing signs
    // avoids setting it every frame.
    if (const Challenge* challenge = currentChallenge.Get(); challenge && challenge->gravityCentered) {
        const auto sign = [](float value) { return value >= 0 ? 1 : -1; };
        const float current = Physics2D::Gravity().y;
        if (y >= 0 && sign(challenge->gravity) != sign(current)) {
            Physics2D::SetGravity({0, challenge->gravity});
        } else if (y < 0 && sign(challenge->gravity) == sign(current)) {
            Physics2D::SetGravity({0, -challenge->gravity});
        }
    }
    const App::State state = App::GetState();
    // Flaps by itself outside play, but only while controlled is still set: a ball that succeeded
    // stays up, and one that failed falls.
    if ((state == App::State::GameOver || state == App::State::Menu) && y < kAutoFlapBelow && body->Velocity().y < 0) {
        Flap();
    }
}

void Varuv::FixedUpdate() {
    // PlayBounce measures the impact with this, as the body's own velocity may already be changed
    // by the collision when the contact is reported.
    if (body->Type() == BodyType::Dynamic) lastVelocity = body->Velocity();
}

float Varuv::Side(const Contact2D& hit) const {
    const Vec2 offset = body->Position() - Vec2(hit.node.Position());
    // Measured along the trigger's own up direction, so tilted hoops work too. For an upright
    // hoop, a ball 0.5 below the centre gives -0.5.
    return glm::dot(offset, Vec2(hit.node.Up()));
}

void Varuv::OnTriggerBegin(const Contact2D& hit) {
    if (App::GetState() != App::State::Playing) return;
    const std::string& tag = hit.node.Tag();
    if (tag == "Point") {
        // Entering a hoop from its closed side is a failure.
        if (Side(hit) < 0) Neuron::GameOver(FailureKind());
    } else if (tag == "Fail") {
        Neuron::GameOver(FailureKind());
    } else if (tag == "Success" && controlled) {
        // The challenge is completed before the handlers hear of the game's end.
        if (Challenge* challenge = currentChallenge.Get()) challenge->Complete();
        Neuron::GameOver(GameOverType::Success);
    }
}

void Varuv::OnTriggerEnd(const Contact2D& hit) {
    // Leaving on the open side, where the ball came in, is no pass.
    if (App::GetState() != App::State::Playing || hit.node.Tag() != "Point" || Side(hit) >= 0) return;
    if (lastHoopCollided != &hit.node.Root()) {
        // A clean pass is worth one more than the multiplicator: 2 gives a swish of 3, which
        // lights the fire. A touched rim gives 1. The roots are compared because the rim and the
        // trigger can be different nodes of one hoop.
        Neuron::PassHoop(PevvyStats::i() ? PevvyStats::i()->GetMultiplicator() + 1 : 2);
    } else {
        Neuron::PassHoop(1);
    }
}

void Varuv::OnContactBegin(const Contact2D& hit) {
    const std::string& tag = hit.node.Tag();
    if (App::GetState() != App::State::Playing) {
        if (tag == "Ground" && VaruvAnimation::i()) VaruvAnimation::i()->Smash();
        PlayBounce(hit);
        return;
    }
    if (tag == "Ground") {
        if (VaruvAnimation::i()) VaruvAnimation::i()->Smash();
        Neuron::GameOver(FailureKind());
    } else if (tag == "Hoop") {
        if (body->Type() != BodyType::Dynamic) return;
        // A rim bounce sounds only for a new collider and after the gap. Touching one side at 1.0
        // s and the other at 1.1 s sounds once; the second is not stored, so it can still sound
        // from just after 1.2 s.
        if (lastCollided != &hit.collider && Time::Now() - lastTimeCollided > kRimBounceGap) {
            PlayBounce(hit);
            lastCollided = hit.collider;
            lastTimeCollided = Time::Now();
        }
        Node& root = hit.node.Root();
        // Stands outside the sound test on purpose of the count: even a silent touch spoils the
        // swish and ends the fire.
        if (lastHoopCollided != &root) {
            lastHoopCollided = root;
            if (VaruvAnimation::i()) VaruvAnimation::i()->StopFire();
            if (currentChallenge && PevvyFinishLine::i()) PevvyFinishLine::i()->NextIsNotSwish();
        }
    } else if (lastCollided != &hit.collider) {
        PlayBounce(hit);
        lastCollided = hit.collider;
    }
}

void Varuv::PlayBounce(const Contact2D& hit) {
    if (App::GetState() == App::State::Menu) return;
    // A negative time means no bounce yet, so the first one is not held back.
    if (lastBounceTime >= 0 && Time::Now() - lastBounceTime < kBounceSoundGap) return;
    lastBounceTime = Time::Now();
    if (!bounce || body->Type() != BodyType::Dynamic || hit.normal == Vec2{}) return;
    // Only the speed along the contact normal counts, so a grazing touch is quiet. A velocity of
    // (3, -11.5) against a flat floor gives 11.5, and thus a volume of 0.5 before the gain.
    const float speed = std::abs(glm::dot(hit.normal, lastVelocity));
    bounce->SetVolume(Clamp01((speed - kBounceFloor) * kBounceSlope) * kMakeUpGain);
    bounce->Stop();
    bounce->Play();
}

void Fever::Awake() {
    Singleton::Awake();
    smoke = node().Get<ParticleSystem>();
    if (node().ChildCount() > 0) sparks = node().Child(0).Get<ParticleSystem>();
    if (node().ChildCount() > 1) core = node().Child(1).Get<ParticleSystem>();
    // The original colours must be taken before the first SetColor, which restores from them.
    if (core) coreColor = core->effect.color;
    if (sparks) sparksColor = sparks->effect.color;
    if (smoke) smokeColor = smoke->effect.color;
}

void Fever::Play() {
    if (smoke) smoke->Play();
}

void Fever::Stop() {
    if (smoke) smoke->Stop();
}

void Fever::SetColor(Color color) {
    const bool restore = color == Color{0, 0, 0, 0};
    // The core gets the full colour, the sparks 80 % and the smoke 20 %, each with its own alpha.
    // StartFire reads the core's colour back, so the ball's fire matches.
    if (core) core->effect.color = restore ? coreColor : color.WithAlpha(coreColor.a);
    if (sparks)
        sparks->effect.color =
            restore ? sparksColor : Color{color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, sparksColor.a};
    if (smoke)
        smoke->effect.color =
            restore ? smokeColor : Color{color.r * 0.2f, color.g * 0.2f, color.b * 0.2f, smokeColor.a};
}

void VaruvAnimation::Awake() {
    Singleton::Awake();
    spriteRenderer = node().Get<SpriteRenderer>();
    source = node().Get<AudioSource>();
    // Smash detaches the wings, and RestoreWings needs these places to put them back.
    if (leftWing) startLeftWingPosition = leftWing->LocalPosition();
    if (rightWing) startRightWingPosition = rightWing->LocalPosition();
    // Warm the pools, so that the first pass effects need no building.
    SmokePuff::Get().node().SetPosition(kParked);
    Explosion::Get().node().SetPosition(kParked);
    BigExplosion::Get().node().SetPosition(kParked);
}

void VaruvAnimation::OnNewGame(Challenge* challenge) {
    currentChallenge = challenge;
    RestoreWings();
    smashed = false;
    ShowSprites();
}

void VaruvAnimation::OnContinue() {
    RestoreWings();
    smashed = false;
    ShowSprites();
}

void VaruvAnimation::ShowSprites() {
    const Challenge* challenge = currentChallenge.Get();
    // Only the ball's own sprite is switched here; the wing renderers are left alone.
    if (spriteRenderer) spriteRenderer->SetEnabled(!(challenge && challenge->invisible));
}

void VaruvAnimation::OnPassHoop(int swish) {
    // A swish of 1 changes nothing here, as the rim contact has already stopped the fire and
    // smoke.
    if (swish == 2) {
        if (smallSmoke) smallSmoke->Stop();
        if (mediumSmoke) mediumSmoke->Play();
    } else if (swish >= 3) {
        if (mediumSmoke) mediumSmoke->Stop();
        StartFire();
    }
}

void VaruvAnimation::OnGameOver(GameOverType type) {
    if (type != GameOverType::Success) StopFire();
}

void VaruvAnimation::RestoreWings() {
    node().SetLocalRotation(kNoRotation);
    const auto restore = [this](const Ref<Node>& wing, Vec3 position) {
        if (!wing) return;
        // Takes back wings that Smash left without a parent; position and rotation follow, as they
        // are relative to it.
        wing->SetParent(&node(), Keep::Local);
        wing->SetLocalPosition(position);
        wing->SetLocalEuler({});
    };
    restore(leftWing, startLeftWingPosition);
    restore(rightWing, startRightWingPosition);
}

void VaruvAnimation::Flap() {
    for (const Ref<Node>& wing : {leftWing, rightWing}) {
        // The wing jumps to this angle and Update eases it back. Loose wings are left to their
        // flight.
        if (wing && !smashed) wing->SetLocalEuler({0, 0, kFlapAngle});
    }
    if (source) source->Play();
}

void VaruvAnimation::Smash() {
    // Several ground contacts can follow one crash; only the first throws the wings, until a new
    // game or a second chance clears the flag.
    if (smashed) return;
    smashed = true;
    if (crash) crash->Play();
    // Without a parent the wings no longer follow the ball.
    if (leftWing) leftWing->SetParent(nullptr);
    if (rightWing) rightWing->SetParent(nullptr);
    const float s = Parameters::SampleParameter("Scroll Speed");
    const bool above = node().Position().y >= 0;
    Random& random = Random::Shared();
    const float r1 = random.Value();
    const float r2 = random.Value();
    const float r3 = random.Value();
    const float r4 = random.Value();
    // The wings drift apart around the scroll speed, falling from a crash above the middle and
    // shooting up from one below. With s = 3 and both draws at 0.5, the left wing gets x = 1 and y
    // = -9 above or 20 below.
    leftWingEndVelocity = {s - 1 - 2 * r1, above ? -5 - 8 * r2 : 16 + 8 * r2};
    rightWingEndVelocity = {s + 1 + 2 * r3, above ? -5 - 8 * r4 : 16 + 8 * r4};
}

void VaruvAnimation::StartFire() {
    // Setting both rates lights the fire at once; StopFire lowers only the target, so Update fades
    // it out.
    targetFireRate = fireRate = 1;
    SetFire(1);
    const Color color = Fever::i() ? Fever::i()->GetColor().WithAlpha(1) : kWhite;
    for (const Ref<SpriteRenderer>& renderer : {spriteRenderer, leftWingRenderer, rightWingRenderer}) {
        if (renderer) renderer->OwnMaterial().Set("_FireColor", color);
    }
    if (Fever::i()) Fever::i()->Play();
    if (GameCamera::i()) GameCamera::i()->Shake(0.01f, 40, 0.02f);
}

void VaruvAnimation::StopFire() {
    targetFireRate = 0;
    if (Fever::i()) Fever::i()->Stop();
    if (smallSmoke) smallSmoke->Stop();
    if (mediumSmoke) mediumSmoke->Stop();
}

void VaruvAnimation::SetFire(float rate) {
    for (const Ref<SpriteRenderer>& renderer : {spriteRenderer, leftWingRenderer, rightWingRenderer}) {
        if (renderer) renderer->OwnMaterial().Set("_FireRate", rate);
    }
}

void VaruvAnimation::Update() {
    const float dt = Time::Delta();
    if (std::abs(fireRate - targetFireRate) > 0.01f) {
        // Closes a share of the gap each frame: from 1 towards 0 at 0.02 s, the rate becomes 0.9.
        fireRate += (targetFireRate - fireRate) * dt * kFireApproach;
        SetFire(fireRate);
    }
    if (!smashed) {
        for (const Ref<Node>& wing : {leftWing, rightWing}) {
            // The clamp keeps a long frame from swinging the wing past its rest angle. At 0.02 s,
            // 150 degrees becomes 135.
            if (wing) wing->SetLocalEuler({0, 0, Lerp(wing->LocalEuler().z, 0.0f, Clamp01(dt * kWingSettle))});
        }
        return;
    }
    // Loose wings use the sampled gravity even in a challenge, not the challenge's own.
    const float gravity = Parameters::SampleParameter("Gravity");
    const auto fly = [dt, gravity](const Ref<Node>& wing, Vec2& velocity, float spin) {
        if (!wing) return;
        velocity.y += gravity * dt;
        wing->Translate(WithZ(velocity * dt, 0));
        wing->SetLocalEuler({0, 0, wing->LocalEuler().z + spin * dt});
    };
    fly(leftWing, leftWingEndVelocity, kWingSpin);
    // The opposite sign makes the two wings spin in opposite directions.
    fly(rightWing, rightWingEndVelocity, -kWingSpin);
}

}  // namespace hoop_flap
