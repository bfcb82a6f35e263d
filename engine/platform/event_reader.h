#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/core/math.h"

class Window;
union SDL_Event;

/// Turns the window's events into fingers, keys, text, and the pause and quit notices.
class EventReader {
public:
    explicit EventReader(const Window& window) : window(window) {}

    /// Feeds all that has happened since the last call.
    void Poll();
    /// Away and back at once, for an address whose opener left the window its focus.
    void PauseAndResume();

private:
    static constexpr int kMostFingers = 10;
    /// Stands for the mouse among the ids of real touches.
    static constexpr int64_t kMouse = INT64_MIN;

    void Handle(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    void SetPaused(bool value);
    void Press(int64_t id, Vec2 position);
    void Move(int64_t id, Vec2 position);
    void Release(int64_t id, Vec2 position);
    std::optional<int> FingerOf(std::optional<int64_t> id) const;
    Vec2 MousePosition(int x, int y) const;

    const Window& window;
    std::array<std::optional<int64_t>, kMostFingers> fingers;  // the id that holds each finger number
    bool paused = false;
};
