#include <cmath>

#include "engine/core/screen.h"
#include "engine/physics2d/physics2d.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/hoops/hoop_spawner.h"
#include "games/hoop_flap/pages/challenge_pages.h"
#include "games/hoop_flap/pages/game_pages.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/play/varuv.h"
#include "games/hoop_flap/stats/pevvy_stats.h"
#include "tests/support/auto_player.h"
#include "tests/support/harness/sight.h"

namespace {

using namespace hoop_flap;

/// Keeps the ball a little above the next hoop and, once a flap would bring it back to the hoop's level just as it
/// gets there, flaps a last time and lets it drop through. It reads the scene and acts only by touch.
class HoopFlapPlayer final : public AutoPlayer {
public:
    void Step(Hand& hand) override {
        const App::State state = App::GetState();
        if (state == App::State::Playing || state == App::State::WaitForStart) {
            Play(hand, state);
        } else if (state == App::State::Pause) {
            hand.Tap(Field());
            hand.Rest(kRestAfterTap);
        } else if (hand.TapAny({"NO THANKS", "START", "PLAY"})) {
            hand.Rest(kRestAfterTap);
        }
    }

private:
    static constexpr float kKeepAbove = 0.8f;  // units above the hoop's level
    static constexpr float kTapGap = 0.1f;     // seconds
    static constexpr float kRestAfterTap = 0.4f;
    static constexpr float kRimAim = 1;  // units long of the hoop's centre, for a pass that touches the rim

    /// A point of the playfield that no button covers.
    static Vec2 Field() { return {Screen::Width() * 0.5f, Screen::Height() * 0.42f}; }

    struct Course {
        float gravity = 40;  // the size of the pull
        float flap = 12;
        float scroll = 4;
        float up = 1;  // the way a flap pushes, along y
    };

    static Course Read(const Varuv& ball) {
        Course course;
        const Challenge* challenge = App::i() ? App::i()->currentChallenge.Get() : nullptr;
        const float y = ball.body->Position().y;
        if (challenge) {
            course.gravity = std::abs(challenge->gravity);
            course.flap = std::abs(challenge->flapForce);
            course.scroll = challenge->scrollSpeed;
            float push = challenge->flapForce;
            if (challenge->flapCentered && y < 0) push = -push;
            course.up = push >= 0 ? 1.0f : -1.0f;
        } else {
            course.gravity = std::abs(Parameters::SampleParameter("Gravity"));
            course.flap = std::abs(Parameters::SampleParameter("Flap Force"));
            course.scroll = Parameters::SampleParameter("Scroll Speed");
        }
        return course;
    }

    /// Where a hoop will be after so many seconds, following its slide and its turns at the ends.
    template <class Moving>
    static std::optional<Vec3> Ahead(IHoop& hoop, float seconds) {
        auto* moving = dynamic_cast<Moving*>(&hoop);
        if (!moving) return std::nullopt;
        float at = moving->GetMovingParameter();
        float factor = moving->factor;
        constexpr float kStep = 1.0f / 120;
        for (float t = 0; t < seconds; t += kStep) {
            at += factor * kStep;
            if ((factor > 0 && at > moving->bound) || (factor <= 0 && at < -moving->bound)) factor = -factor;
        }
        Vec3 local = moving->hoop->LocalPosition();
        const Vec3 now = moving->hoop->Position();
        local[std::is_same_v<Moving, LateralHoop> ? 0 : 1] = at;
        return moving->slider->ToWorld(local) + (moving->net->Position() - now);
    }

    static Vec3 Target(IHoop& hoop, float seconds) {
        if (auto lateral = Ahead<LateralHoop>(hoop, seconds)) return *lateral;
        if (auto vertical = Ahead<VerticalHoop>(hoop, seconds)) return *vertical;
        auto* net = hoop.Root().FindDescendant("net");
        return net ? net->Position() : hoop.Root().Position();
    }

    bool RimPassWanted() const {
        const Challenge* challenge = App::i() ? App::i()->currentChallenge.Get() : nullptr;
        if (!challenge || !challenge->IsEqualSwish() || !PevvyStats::i()) return false;
        return PevvyStats::i()->GetLastSwishes() >= challenge->GetSwishesNeeded();
    }

    void Tap(Hand& hand) {
        hand.Tap(Field());
        lastTap = Time::Real();
    }

    void Play(Hand& hand, App::State state) {
        const Varuv* ball = Varuv::i();
        const HoopSpawner* spawner = HoopSpawner::i();
        if (!ball || !spawner) return;
        if (state == App::State::WaitForStart) {
            committedTo = lastCurrent = nullptr;
            Tap(hand);
            return;
        }
        if (Time::Real() - lastTap < kTapGap) return;
        const Course course = Read(*ball);
        const Vec2 position = ball->body->Position();
        IHoop* hoop = spawner->GetCurrentHoop();
        if (hoop != lastCurrent) {
            committedTo = nullptr;
            lastCurrent = hoop;
        }
        if (!hoop) {
            if (position.y * course.up < 0) Tap(hand);
            return;
        }
        if (hoop == committedTo) return;  // falling through

        // First guess at the time of arrival, then the hoop's place at that time.
        float h = (position.y - Target(*hoop, 0).y) * course.up;
        float time = ReturnTime(course, h);
        const Vec3 target = Target(*hoop, time);
        h = (position.y - target.y) * course.up;
        time = ReturnTime(course, h);
        const float aim = target.x + (RimPassWanted() ? kRimAim : 0) * (course.scroll >= 0 ? 1.0f : -1.0f);
        const float reach = position.x + course.scroll * time;
        if ((reach - aim) * (course.scroll >= 0 ? 1.0f : -1.0f) >= 0) {
            Tap(hand);
            committedTo = hoop;
        } else if (h < kKeepAbove) {
            Tap(hand);
        }
    }

    /// How long a flap made now takes to bring the ball back down to h below where it is.
    static float ReturnTime(const Course& course, float h) {
        const float g = course.gravity;
        const float f = course.flap;
        return (f + std::sqrt(std::max(0.0f, f * f + 2 * g * h))) / g;
    }

    // Compared only, never followed: pooled hoops come back as new ones.
    const IHoop* committedTo = nullptr;
    const IHoop* lastCurrent = nullptr;
    float lastTap = -1;
};

const PlayerFor<HoopFlapPlayer> kEntry{"Launch", "MainPevvy"};

}  // namespace
