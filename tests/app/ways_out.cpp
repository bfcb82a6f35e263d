#include "tests/app/ways_out.h"

#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "shell/menu/catalog.h"

namespace {

/// The buttons that a player looking for the way out would try, in that order of preference.
std::vector<sight::Button> WaysOut() {
    static constexpr std::string_view kWords[] = {"close",  "cancel",   "back", "home", "exit", "menu",
                                                  "thanks", "continue", "skip", "ok",   "pause"};
    std::vector<sight::Button> found;
    const std::vector<sight::Button> buttons = sight::Buttons();
    for (const std::string_view word : kWords) {
        for (const sight::Button& button : buttons) {
            const bool matches = ToLower(button.name + " " + button.caption).find(word) != std::string::npos;
            if (matches && button.obstacle.empty() && std::ranges::none_of(found, [&](const sight::Button& other) {
                    return other.name == button.name && other.center == button.center;
                })) {
                found.push_back(button);
            }
        }
    }
    return found;
}

}  // namespace

void TouchYourWayToTheHub(TestApp& app) {
    int frames = 0;
    int attempt = 0;
    app.WaitUntil(
        "a way back to the hub",
        [&] {
            if (app.Scene() == shell::kMenuScene && app.CanTap("PlayWaterBall")) return true;
            if (++frames % 10 != 0) return false;  // a moment for each touch to take effect
            ++attempt;
            if (sight::Ad()) {
                if (app.CanTap("AdClose"))
                    app.Tap("AdClose");
                else if (app.CanTap("AdSkip"))
                    app.Tap("AdSkip");
            } else if (app.Scene() == shell::kReturnScene) {
                if (app.CanTap("Close")) app.Tap("Close");
            } else if (app.CanTap("BackMM")) {
                app.Tap("BackMM");
            } else if (const std::vector<sight::Button> ways = WaysOut(); !ways.empty() && attempt % 4 != 0) {
                app.Tap(ways[(attempt / 4) % ways.size()].center);
            } else if (attempt % 8 < 4) {
                app.PressKey(Key::Escape);
            } else if (attempt % 16 < 8) {
                app.Tap(Screen::Size() / 2.f);
            } else {
                // A play that waits for the player to steer (the ball snake's head against the end of a wall) goes
                // on after a drag across the middle, one way and then the other.
                const Vec2 middle = Screen::Size() / 2.f;
                const Vec2 reach{Screen::Size().x / 4.f * (attempt % 32 < 16 ? 1.f : -1.f), 0};
                app.Drag(middle - reach, middle + reach);
            }
            return false;
        },
        60);
    app.GoToMenu();
}
