/*
 * Runs the hoops of a course as pooled objects chained through their next links: passing one
 * activates the one after it. OnEnabled clears what the last use left behind and lays the hoop out
 * at random; for a challenge, SetFromAbstract then replaces that layout. Links and descriptions
 * must therefore be set after enabling, or they are wiped. Activate makes the hoop solid, Pass
 * starts the fade, and the end of the fade returns it to the pool. Moving hoops add a tilted track
 * and hook into the same steps through SetRandom, OnFade and AfterLayout.
 */
#pragma once

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/sprite_renderer.h"
#include "games/hoop_flap/bus/neuron.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/hoops/abstract_hoop.h"

namespace hoop_flap {

/// One hoop of the course, whatever its kind.
class IHoop {
public:
    // Lets one hoop adapt to its neighbour without knowing the neighbour's class. Static and
    // Animated are treated alike when heights are worked out.
    enum class Kind { Static, Lateral, Vertical, Animated };

    virtual ~IHoop() = default;
    virtual void Disable() = 0;
    virtual void SetPosition(Vec3 position) = 0;
    virtual float GetX() const = 0;
    virtual void SetNext(IHoop* next) = 0;
    virtual IHoop* GetNext() const = 0;
    virtual float GetMaxHeight() const = 0;
    /// The highest that `next` may go after this one.
    virtual float GetNextMaxHeight(const IHoop* next) const = 0;
    virtual void Activate() = 0;
    virtual void Pass(int swish) = 0;
    virtual void SetFromAbstract(const AbstractHoop& description) = 0;
    virtual Kind GetKind() const = 0;
    virtual Node& Root() = 0;
};

/// Things a hoop does that need the rest of the game.
namespace hoop_effects {
float Sample(const std::string& name);
void SpawnPassEffects(int swish, Vec3 at);
void Trigger(Challenge* challenge, const AbstractHoop* source);
bool Paused();
}  // namespace hoop_effects

/// A pooled hoop. Faint and passive until activated, solid while it is the current one, and after its pass it fades
/// out (burning after a long streak of clean passes) and goes back to its pool.
template <class T>
class Hoop : public RecyclableMobit<T>, public IHoop {
public:
    static constexpr float maxFrontAngle = 67.4f;
    static constexpr float maxBackAngle = 44.9f;
    static constexpr float angleFrontResolution = 15;
    static constexpr float angleBackResolution = 10;
    static constexpr float kFaintAlpha = 0.3f;
    static constexpr float kFadeSpeed = 2;  // alpha per second
    static constexpr float kMissLineX = 4;

    Ref<Node> hoop;
    Ref<Node> net;
    Ref<Node> trigger;
    Ref<SpriteRenderer> front;
    Ref<SpriteRenderer> back;
    std::vector<Ref<Collider2D>> colliders;
    Ref<ParticleSystem> swishParticles;
    Ref<Challenge> currentChallenge;
    // Not owned, so the description must outlive this use of the hoop. A std::deque, as Challenge
    // keeps, does not move its elements when more are added at the end.
    const AbstractHoop* source = nullptr;

    // IHoop
    void Disable() override { RecyclableMobit<T>::Disable(); }
    void SetPosition(Vec3 position) override { this->node().SetPosition(position); }
    float GetX() const override { return this->node().Position().x; }
    void SetNext(IHoop* value) override { next = value ? Ref<IHoop>(value) : Ref<IHoop>(); }
    IHoop* GetNext() const override { return next.Get(); }
    float GetMaxHeight() const override { return 6.5f; }
    // Limits the climb between two hoops: from y = 1 a static hoop may follow at up to 8, a
    // lateral one at 7 and a vertical one at 6, since moving hoops are harder to meet.
    float GetNextMaxHeight(const IHoop* following) const override {
        const float y = this->node().Position().y;
        if (!following) return y + 7;
        switch (following->GetKind()) {
            case Kind::Lateral: return y + 6;
            case Kind::Vertical: return y + 5;
            default: return y + 7;
        }
    }
    void Activate() override {
        SetRimAlpha(1);
        SetColliders(true);
    }
    // The colliders go first, so that the fading rim cannot touch the ball again. A swish of 2 or
    // 3 brings effects without burning; from 4 on the hoop burns too.
    void Pass(int swish) override {
        SetColliders(false);
        this->StartRoutine(FadeOut(swish > 3), "FadeOut");
        if (IHoop* following = next.Get()) following->Activate();
        if (currentChallenge) hoop_effects::Trigger(currentChallenge.Get(), source);
        if (swish >= 2) {
            hoop_effects::SpawnPassEffects(swish, net->Position());
            if (swishParticles) swishParticles->Play();
        }
    }
    // Replaces the random tilt, width and miss line. The net's other two scales return to 0.5, the
    // same values that the random layout uses.
    void SetFromAbstract(const AbstractHoop& description) override {
        source = &description;
        hoop->SetRotation(FromEuler({0, 0, description.angle}));
        net->SetLocalScale({description.width, 0.5f, 0.5f});
        trigger->SetLocalPosition({description.fromRight ? -kMissLineX : kMissLineX, 0, 0});
    }
    Kind GetKind() const override { return Kind::Static; }
    Node& Root() override { return this->node(); }

    // Null outside a challenge, in which case Pass triggers no change of physics.
    void OnNewGame(Challenge* challenge) override { currentChallenge = challenge; }

    void OnEnabled() override {
        // A fade left over from the last use would go on lowering the alpha and then disable the
        // reused hoop.
        this->StopAllRoutines();
        SetDissolve(0);
        next = nullptr;
        source = nullptr;
        SetRimAlpha(kFaintAlpha);
        for (const Ref<SpriteRenderer>& rim : {front, back}) {
            if (rim) rim->SetEnabled(true);
        }
        SetRandom();
        const Vec3 scale = net->LocalScale();
        net->SetLocalScale({scale.x, 0.5f, scale.z});
    }
    void OnDisabled() override {
        for (const Ref<SpriteRenderer>& rim : {front, back}) {
            if (rim) rim->SetEnabled(false);
        }
        // OnEnabled does not touch the colliders, so switching them off here is what keeps a
        // reused hoop passive until Activate.
        SetColliders(false);
    }

    /// Front tilts in steps of 15 degrees, back tilts in steps of 10, both as far as "Hoop Angle" allows.
    static float GetHoopAngle() {
        // The sample is capped at 1, so a difficulty curve that overshoots cannot tilt a hoop
        // beyond the limits.
        const float p = std::min(hoop_effects::Sample("Hoop Angle"), 1.0f);
        const float r = Random::Shared().Value();
        float step = 0;
        float v = 0;
        if (r < 0.5f) {
            step = angleFrontResolution;
            // With p = 1 and r = 0.25 this is 0.5 * 67.4 / 15 = 2.25, which rounds to 2 and gives
            // 30 degrees. The most is just under 4.5, so front tilts end at 60.
            v = 2 * r * p * maxFrontAngle / angleFrontResolution;
        } else {
            step = angleBackResolution;
            v = (r - 0.5f) * p * -maxBackAngle / angleBackResolution;
        }
        return step * std::nearbyint(v);  // a half goes to the even neighbour
    }

protected:
    // Called from OnEnabled. An override should run this one first, as it sets the tilt that a
    // track takes over.
    virtual void SetRandom() {
        // A world rotation, so that a reused moving hoop does not gather tilt from its track.
        hoop->SetRotation(FromEuler({0, 0, GetHoopAngle()}));
        net->SetLocalScale({hoop_effects::Sample("Hoop Width"), 0.5f, 0.5f});
        trigger->SetLocalPosition({kMissLineX, 0, 0});
    }
    virtual void OnFade(float /*alpha*/) {}

    void SetColliders(bool on) {
        for (const Ref<Collider2D>& collider : colliders) {
            if (collider) collider->SetEnabled(on);
        }
    }
    void SetRimAlpha(float alpha) {
        // Both halves take the tint of the front, so without a front nothing is changed.
        if (!front) return;
        const Color color = front->Tint().WithAlpha(alpha);
        front->SetTint(color);
        if (back) back->SetTint(color);
    }
    void SetDissolve(float rate) {
        for (const Ref<SpriteRenderer>& rim : {front, back}) {
            if (rim) rim->OwnMaterial().Set("_DissolveRate", rate);
        }
    }

    // From full alpha the fade lasts half a second. The net grows by the elapsed time on each axis
    // meanwhile, so a width of 0.8 ends near 1.3. Without a front the loop is skipped and the hoop
    // is disabled at once.
    Routine FadeOut(bool burn) {
        while (front && front->Alpha() > 0) {
            const float dt = Time::Delta();
            const float alpha = Clamp01(front->Alpha() - kFadeSpeed * dt);
            SetRimAlpha(alpha);
            // The dissolve mirrors the alpha: at 0.25 alpha the rim is three quarters burnt.
            if (burn) SetDissolve(1 - alpha);
            net->SetLocalScale(net->LocalScale() + Vec3(dt));
            OnFade(alpha);
            // Leaves before the wait, so the hoop is disabled in the same frame in which it
            // becomes invisible.
            if (alpha <= 0) break;
            co_await NextFrame();
        }
        Disable();
    }

private:
    Ref<IHoop> next;
};

/// A hoop that slides to and fro on a track: along the track's x for a lateral hoop, its y for a vertical one.
template <class T, int Axis>
class MovingHoop : public Hoop<T> {
public:
    static constexpr float kRandomBound = 2;
    static constexpr float kMissLineClearance = 3;

    Ref<Node> slider;
    Ref<SpriteRenderer> line;
    float bound = kRandomBound;
    // Speed along the track in units per second; the sign is the direction.
    float factor = 0;

    void MoveHoop(float f) {
        Vec3 local = this->hoop->LocalPosition();
        local[Axis] += Time::Delta() * f;
        this->hoop->SetLocalPosition(local);
    }
    float GetMovingParameter() const { return this->hoop->LocalPosition()[Axis]; }
    // The rate is a share of the half track: with a bound of 2, -0.5 puts the hoop at -1, and 1 at
    // the positive end.
    void SetStartPosition(float rate) {
        Vec3 local = this->hoop->LocalPosition();
        local[Axis] = bound * rate;
        this->hoop->SetLocalPosition(local);
    }

    void SetFromAbstract(const AbstractHoop& description) override {
        Hoop<T>::SetFromAbstract(description);
        // Needs the tilt that the base call has just set, and must come before SetStartPosition,
        // which multiplies by the new bound.
        PutTiltOnTrack(description.bound);
        const float x = MissLineReach();
        this->trigger->SetLocalPosition({description.fromRight ? -x : x, 0, 0});
        Random& random = Random::Shared();
        if (description.startDirection == "random") {
            factor = random.Value() <= 0.5f ? -description.speed : description.speed;
        } else if (description.startDirection == "up" || description.startDirection == "right") {
            factor = description.speed;
        } else {
            factor = -description.speed;
        }
        // The default of -1000 lies below -999 and so picks a random place from -1 to 1.
        SetStartPosition(description.startPosition < -999 ? 2 * random.Value() - 1 : description.startPosition);
        AfterLayout();
    }

    void OnEnabled() override {
        Hoop<T>::OnEnabled();
        if (line) line->SetEnabled(true);
    }
    void OnDisabled() override {
        Hoop<T>::OnDisabled();
        if (line) {
            line->SetEnabled(false);
            // The fade has taken the line's alpha down to 0, so it is restored for the next use.
            line->SetAlpha(0.5f);
        }
    }

protected:
    void SetRandom() override {
        Hoop<T>::SetRandom();
        // The base call has tilted the hoop itself; from here on the track carries that tilt.
        PutTiltOnTrack(kRandomBound);
        this->trigger->SetLocalPosition({MissLineReach(), 0, 0});
        Random& random = Random::Shared();
        factor = hoop_effects::Sample("Moving Hoop Speed");
        if (random.Value() <= 0.5f) factor = -factor;
        SetStartPosition(2 * random.Value() - 1);
        AfterLayout();
    }
    void OnFade(float alpha) override {
        if (line) line->SetAlpha(alpha);
    }
    /// For a kind that turns its track after the layout.
    virtual void AfterLayout() {}

private:
    void PutTiltOnTrack(float newBound) {
        // The tilt moves from the hoop to its track, so that the hoop slides along the tilted
        // axis. Its own rotation is then cleared, or the tilt would count twice.
        slider->SetRotation(this->hoop->Rotation());
        this->hoop->SetLocalRotation(kNoRotation);
        bound = newBound;
        if (line) {
            const Vec3 scale = line->node().LocalScale();
            // The line spans the track plus half a unit at each end: a bound of 2 gives a length
            // of 5.
            line->node().SetLocalScale({scale.x, 2 * bound + 1, scale.z});
        }
    }
    /// Beyond the sideways reach of the track.
    float MissLineReach() const {
        const float a = line ? line->node().Euler().z : 0;
        // With a bound of 2, a line lying flat at 90 degrees gives 2.5 + 3 = 5.5. An upright line
        // has no sideways reach, so the minimum of 2 applies and gives 5.
        return std::max(2.0f, (bound + 0.5f) * std::abs(std::sin(a * kDegToRad))) + kMissLineClearance;
    }

    void Update() override {
        if (hoop_effects::Paused()) return;
        MoveHoop(factor);
        const float at = GetMovingParameter();
        // Turns only when the hoop is past the end towards which it is moving. A hoop still
        // outside after turning therefore keeps heading back instead of flipping in each frame.
        if ((factor > 0 && at > bound) || (factor <= 0 && at < -bound)) factor = -factor;
    }
};

class StaticHoop final : public Hoop<StaticHoop> {
public:
    static constexpr const char* kTemplate = "StaticHoop";
};

class LateralHoop final : public MovingHoop<LateralHoop, 0> {
public:
    static constexpr const char* kTemplate = "LateralHoop";

    // One less than for a static hoop: at y = 1 with a vertical hoop following, 1 + 5 - 1 = 5.
    float GetNextMaxHeight(const IHoop* following) const override { return Hoop::GetNextMaxHeight(following) - 1; }
    Kind GetKind() const override { return Kind::Lateral; }

private:
    void AfterLayout() override {
        // The line's length runs along its own y, so it needs a quarter turn to lie on the x
        // track: a tilt of 30 degrees draws it at 120.
        if (line) line->node().SetEuler({0, 0, hoop->Euler().z + 90});
    }
};

class VerticalHoop final : public MovingHoop<VerticalHoop, 1> {
public:
    static constexpr const char* kTemplate = "VerticalHoop";

    // At this height an upright track with the random bound of 2 carries the hoop up to 6.5, the
    // limit of a static one.
    float GetMaxHeight() const override { return 4.5f; }
    float GetNextMaxHeight(const IHoop* following) const override { return Hoop::GetNextMaxHeight(following) - 1; }
    Kind GetKind() const override { return Kind::Vertical; }
};

/// A hoop that rocks and bobs, for the challenges.
class WTFHoop final : public Hoop<WTFHoop> {
public:
    static constexpr const char* kTemplate = "WTFHoop";

    Ref<Animator> anim;

    float GetMaxHeight() const override { return 0; }
    // A fixed ceiling, whatever this hoop's own height and whatever follows.
    float GetNextMaxHeight(const IHoop* /*following*/) const override { return 9; }
    Kind GetKind() const override { return Kind::Animated; }

    void OnEnabled() override {
        Hoop::OnEnabled();
        if (anim) {
            anim->SetEnabled(true);
            anim->Play("Rock", 0);
        }
    }
    void OnDisabled() override {
        Hoop::OnDisabled();
        // The animator is stopped along with the hoop, so a pooled one does not keep rocking.
        if (anim) anim->SetEnabled(false);
    }
};

}  // namespace hoop_flap
