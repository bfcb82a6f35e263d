/*
 * Drains SDL's queue and feeds the input system with it. Mouse and touches share one path:
 * positions become screen pixels, and Press, Move and Release tie each SDL id to a small finger
 * number through the `fingers` table. Losing the focus cancels the held fingers and pauses the
 * world; gaining it resumes.
 */
#include "engine/platform/event_reader.h"

#include <SDL2/SDL.h>

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/platform/window.h"

namespace {

// Left and right modifiers fold into one key. A key whose SDL name is unknown becomes Key::None.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return Key::Shift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        default: return KeyNamed(SDL_GetKeyName(code)).value_or(Key::None);
    }
}

}  // namespace

void EventReader::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void EventReader::Handle(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    switch (event.type) {
        case SDL_QUIT: return World::Current().RequestQuit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event);
        case SDL_MOUSEMOTION: return Move(kMouse, MousePosition(event.motion.x, event.motion.y));
        case SDL_FINGERDOWN: return Press(touch.fingerId, window.ToScreen({touch.x, touch.y}));
        case SDL_FINGERMOTION: return Move(touch.fingerId, window.ToScreen({touch.x, touch.y}));
        case SDL_FINGERUP: return Release(touch.fingerId, window.ToScreen({touch.x, touch.y}));
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Input::FeedKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        case SDL_TEXTINPUT: return Input::FeedText(event.text.text);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetPaused(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
            return;
        default: return;
    }
}

void EventReader::HandleMouseButton(const SDL_Event& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Vec2 position = MousePosition(event.button.x, event.button.y);
    switch (event.button.button) {
        case SDL_BUTTON_LEFT: return down ? Press(kMouse, position) : Release(kMouse, position);
        case SDL_BUTTON_RIGHT: return Input::FeedKey(Key::MouseRight, down);
        case SDL_BUTTON_MIDDLE: return Input::FeedKey(Key::MouseMiddle, down);
        default: return;
    }
}

void EventReader::PauseAndResume() {
    // Already away: the focus event that ends the real absence will send the resume.
    if (paused) return;
    SetPaused(true);
    SetPaused(false);
}

void EventReader::SetPaused(bool value) {
    // A repeated focus event changes nothing, so the world hears of changes only.
    if (std::exchange(paused, value) == value) return;
    // The release of a finger that is down now would go to another window.
    for (int finger = 0; paused && finger < kMostFingers; ++finger) {
        // The slot is emptied as well, so a late release of the same id finds no finger and is
        // ignored.
        if (std::exchange(fingers[finger], std::nullopt)) Input::FeedCancel(finger);
    }
    World::Current().NotifyPause(paused);
}

void EventReader::Press(int64_t id, Vec2 position) {
    const bool onFrame = Rect{{}, Screen::Size()}.Contains(position);
    // Looking for an empty slot yields the lowest free number, or nothing when all ten are held.
    // If fingers 0 and 1 are down and 0 lifts, the next touch becomes 0 again.
    const auto finger = FingerOf(std::nullopt);
    // Dropped are presses on the bars beside the frame, an eleventh finger, an id that is already
    // down, and a mouse press while a touch holds finger 0, since the mouse may only be finger 0.
    if (!onFrame || !finger || FingerOf(id) || (id == kMouse && *finger != 0)) return;
    fingers[*finger] = id;
    Input::FeedPress(*finger, position);
}

void EventReader::Move(int64_t id, Vec2 position) {
    // With no button down the mouse hovers as finger 0, unless a touch holds that number. Other
    // ids move only after an accepted press.
    const bool hovering = id == kMouse && !fingers[0];
    if (const auto finger = hovering ? 0 : FingerOf(id)) Input::FeedMove(*finger, position);
}

void EventReader::Release(int64_t id, Vec2 position) {
    const auto finger = FingerOf(id);
    if (!finger) return;
    fingers[*finger].reset();
    // The move goes first so that the release happens at the final position.
    Input::FeedMove(*finger, position);
    Input::FeedRelease(*finger);
}

std::optional<int> EventReader::FingerOf(std::optional<int64_t> id) const {
    const auto* found = std::ranges::find(fingers, id);
    return found == fingers.end() ? std::nullopt : std::optional(static_cast<int>(found - fingers.begin()));
}

Vec2 EventReader::MousePosition(int x, int y) const {
    // Mouse positions are in window units, not real pixels, so they are divided by Size. The half
    // aims at the middle of the unit: x = 0 in a window 540 wide gives 0.5/540.
    return window.ToScreen((Vec2(x, y) + 0.5f) / window.Size());
}
