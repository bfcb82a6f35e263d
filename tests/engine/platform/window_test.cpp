/*
 * Checks how a window's shape and its SDL events reach the rest of the engine. The fixture pushes
 * made-up events into SDL's own queue, has the reader take them in and runs one frame of the
 * world, after which the tests look at the input state or at the pause notices that a component
 * has collected.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/platform/event_reader.h"

using testing::ElementsAre;

namespace {

TEST(Letterbox, TheFrameKeepsItsShapeInTheMiddleOfAnyWindow) {
    // The height limits here: 480 / 960 is a scale of 0.5, so the frame is 270 wide and (1000 -
    // 270) / 2 = 365 is left on each side.
    EXPECT_EQ(Letterbox({540, 960}, {1000, 480}), (Rect{{365, 0}, {635, 480}}));
    EXPECT_EQ(Letterbox({540, 960}, {1080, 2000}), (Rect{{0, 40}, {1080, 1960}}));
}

struct PauseLog : Component {
    std::vector<bool> notices;
    void OnAppPause(bool paused) override { notices.push_back(paused); }
};

class WindowEvents : public testing::Test {
protected:
    void Send(SDL_Event event) {
        SDL_PushEvent(&event);
        reader.Poll();
        // Each event gets a frame of its own, so the tests see its effect before the next one is
        // sent.
        world.RunFrame();
    }

    // SDL gives touches as shares of the window, 0 to 1, counted from the top left.
    void SendFinger(Uint32 type, SDL_FingerID id, Vec2 at) {
        Send({.tfinger = {.type = type, .fingerId = id, .x = at.x, .y = at.y}});
    }

    Window window{Window::Kind::Offscreen};
    World world;
    EventReader reader{window};
};

TEST_F(WindowEvents, RealTouchesTakeTheLowestFreeFingerAndCountFromTheBottom) {
    SendFinger(SDL_FINGERDOWN, 71, {0.5f, 0.25f});
    // 0.5 * 540 = 270 and (1 - 0.25) * 960 = 720.
    EXPECT_EQ(Input::PointerPosition(), Vec2(270, 720));
    SendFinger(SDL_FINGERDOWN, 72, {0.1f, 0.1f});
    SendFinger(SDL_FINGERUP, 71, {0.5f, 0.25f});
    SendFinger(SDL_FINGERDOWN, 73, {0.9f, 0.9f});
    // Touch 72 keeps finger 1, and touch 73 gets finger 0, which touch 71 gave back.
    EXPECT_THAT(Input::Touches(), ElementsAre(testing::Field(&Touch::finger, 1), testing::Field(&Touch::finger, 0)));
}

TEST_F(WindowEvents, LosingFocusCancelsTheMouseAndGivesOneNotice) {
    const PauseLog& log = Node::Create("Log").Add<PauseLog>();
    const auto focus = [this](Uint8 change) { Send({.window = {.type = SDL_WINDOWEVENT, .event = change}}); };
    // Gaining focus without having lost it gives no notice, so the log starts with the loss.
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 20}});
    EXPECT_TRUE(Input::PointerDown());
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_THAT(Input::Touches(), ElementsAre(testing::Field(&Touch::phase, TouchPhase::Cancelled)));
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_THAT(log.notices, ElementsAre(true, false));
}

TEST_F(WindowEvents, AnAddressOpenedBehindTheWindowIsAVisitAwayUnlessTheWindowIsAwayAlready) {
    const PauseLog& log = Node::Create("Log").Add<PauseLog>();
    reader.PauseAndResume();
    EXPECT_THAT(log.notices, ElementsAre(true, false));
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    // Already paused by the lost focus, this adds no notice. The final false comes from the focus
    // that returns.
    reader.PauseAndResume();
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}});
    EXPECT_THAT(log.notices, ElementsAre(true, false, true, false));
}

TEST_F(WindowEvents, KeysAndTheCloseBoxArrive) {
    for (const auto& [code, key] : {std::pair(SDLK_ESCAPE, Key::Escape), {SDLK_d, Key::D}, {SDLK_LEFT, Key::Left}}) {
        Send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code}}});
        EXPECT_TRUE(Input::KeyDown(key)) << code;
    }
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(world.QuitRequested());
}

}  // namespace
