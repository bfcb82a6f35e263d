/*
 * Drives the app with random input for a few simulated seconds from each starting place, then asks
 * that the hub can still be reached by touch. `Runs` pairs the 9 places with consecutive seeds, 27
 * runs by default. `Monkey::Play` repeats `Act`, which draws one act from the dice and hands it to
 * `Do`; a harness error thrown inside reaches the test, which reports it with the last act. One
 * seed feeds both the app and the dice, and a run's name shows it for repeating.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "shell/menu/catalog.h"
#include "tests/app/ways_out.h"

namespace {

/// Where a monkey starts: the hub itself, or one game's tile on it.
struct Place {
    const char* name;
    const char* tile;  // null for the hub
};

constexpr Place kPlaces[] = {
    {"Hub", nullptr},
    {"TowerDescent", "PlayBallDown"},
    {"CannonTower", "PlayFireBall"},
    {"WaterLine", "PlayWaterBall"},
    {"NumberMerge", "PlayMerger13"},
    {"BallSnake", "PlaySnake"},
    {"BottleFlip", "PlayBootle"},
    {"HoopFlap", "PlayPevvyDunk"},
    {"RisingShield", "PlayVaulto"},
};

/// A short run by default; `MONKEY_SECONDS` and `MONKEY_SEEDS` make a long one.
float SimulatedSeconds() {
    const char* value = std::getenv("MONKEY_SECONDS");
    // Text that is not a number gives 0, and the run then only enters the place and leaves it.
    return value ? std::strtof(value, nullptr) : 4;
}

int SeedCount() {
    const char* value = std::getenv("MONKEY_SEEDS");
    return value ? std::atoi(value) : 3;
}

// `MONKEY_FIRST_SEED=42` with `MONKEY_SEEDS=1` runs seed 42 alone from every place.
uint64_t FirstSeed() {
    const char* value = std::getenv("MONKEY_FIRST_SEED");
    return value ? std::strtoull(value, nullptr, 10) : 1;
}

/// Random fingers, keys, focus changes and ad outcomes, all through the harness's own touch and keys.
class Monkey {
public:
    Monkey(TestApp& app, const Place& place, uint64_t seed) : app(app), place(place), dice(seed) {}

    void Play(float seconds) {
        const float end = Time::Real() + seconds;
        while (Time::Real() < end) Act();
    }

    /// What it did last, for a failure's message.
    const std::string& LastAct() const { return last; }

private:
    void Act() {
        if (sight::Ad()) return EndAd();
        // Puts a monkey that has wandered out of its game back there, at three chances in ten per
        // act; the hub's own monkey has no tile and skips this.
        if (place.tile && app.Scene() == shell::kMenuScene && dice.Value() < 0.3f && app.CanTap(place.tile)) {
            return Do("back into the game", [&] { app.Tap(place.tile); });
        }
        // One roll is held against rising limits, so the gaps between them are the odds: 30% a
        // tap, 20% a button, 15% a drag and so on, with waiting for the last 20%. A roll of 0.74
        // without a tappable `BackMM` falls through to the long press.
        const float roll = dice.Value();
        if (roll < 0.3f) return Do("a tap", [&] { app.Tap(AnyPoint()); });
        if (roll < 0.5f) return TapAButton();
        if (roll < 0.65f) return Drag();
        if (roll < 0.7f) return Do("Escape", [&] { app.PressKey(Key::Escape); });
        if (roll < 0.73f) return LoseFocus();
        if (roll < 0.75f && app.CanTap("BackMM")) return Do("BackMM", [&] { app.Tap("BackMM"); });
        if (roll < 0.8f)
            return Do("a long press", [&] {
                app.Press(AnyPoint());
                app.Wait(dice.Range(0.1f, 1.5f));
                app.Release();
            });
        Do("waiting", [&] { app.Wait(dice.Range(0.f, 1.f)); });
    }

    void EndAd() {
        const float roll = dice.Value();
        // Without a skip button, its share of the rolls passes to `AdClose`, which then has 60%.
        if (roll < 0.3f && app.CanTap("AdSkip")) return Do("AdSkip", [&] { app.Tap("AdSkip"); });
        if (roll < 0.6f && app.CanTap("AdClose")) return Do("AdClose", [&] { app.Tap("AdClose"); });
        if (roll < 0.7f) return Do("a tap on the ad", [&] { app.Tap(AnyPoint()); });
        Do("watching the ad", [&] { app.Wait(dice.Range(0.2f, 3.f)); });
    }

    void TapAButton() {
        const std::vector<sight::Button> buttons = sight::Buttons();
        std::vector<const sight::Button*> open;
        for (const sight::Button& button : buttons) {
            if (button.obstacle.empty()) open.push_back(&button);
        }
        if (open.empty()) return Do("a tap", [&] { app.Tap(AnyPoint()); });
        const sight::Button& button = *dice.Pick(open);
        Do("the button " + button.name, [&] { app.Tap(button.center); });
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        // One drag in five ends at x = -50, beyond the left edge, as a finger sliding off the
        // screen does.
        const Vec2 to = dice.Value() < 0.2f ? Vec2(-50, dice.Range(0.f, Screen::Size().y)) : AnyPoint();
        Do("a drag", [&] { app.Drag(from, to, dice.Range(0.05f, 1.f)); });
    }

    void LoseFocus() {
        Do("a pause notice", [&] {
            app.SetFocus(false);
            app.Wait(dice.Range(0.f, 2.f));
            app.SetFocus(true);
        });
    }

    Vec2 AnyPoint() { return {dice.Range(0.f, Screen::Size().x), dice.Range(0.f, Screen::Size().y)}; }

    void Do(std::string what, const std::function<void()>& act) {
        // Noted before the act runs, so that a throw from inside it is reported under the right
        // act.
        last = std::move(what);
        act();
    }

    TestApp& app;
    const Place& place;
    Random dice;
    std::string last;
};

struct Run {
    const Place* place;
    uint64_t seed;
};

class MonkeyRun : public testing::TestWithParam<Run> {};

TEST_P(MonkeyRun, MeetsNoCrashNoErrorAndNoDeadEnd) {
    const auto [place, seed] = GetParam();
    TestApp app({.seed = seed});
    if (place->tile) {
        app.Enter(place->tile);
    } else {
        app.GoToMenu();
    }
    Monkey monkey(app, *place, seed);
    try {
        monkey.Play(SimulatedSeconds());
    } catch (const HarnessError& error) {
        // `FAIL` returns from the test, so the way back is tried only after a run without a
        // harness error.
        FAIL() << "after " << monkey.LastAct() << ": " << error.what();
    }
    try {
        TouchYourWayToTheHub(app);
    } catch (const HarnessError& error) {
        FAIL() << "no way back after " << monkey.LastAct() << ": " << error.what();
    }
}

std::vector<Run> Runs() {
    std::vector<Run> runs;
    for (const Place& place : kPlaces) {
        for (int index = 0; index < SeedCount(); ++index) runs.push_back({&place, FirstSeed() + index});
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Everywhere, MonkeyRun, testing::ValuesIn(Runs()), [](const auto& info) {
    return fmt::format("{}_seed{}", info.param.place->name, info.param.seed);
});

}  // namespace
