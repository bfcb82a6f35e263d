#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in one frame. The mouse is finger 0.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;        // screen pixels from the bottom left
    Vec2 delta;           // since the last frame
    Vec2 rawPosition;     // as the device gave it; no platform here corrects it, so it is `position`
    float deltaTime = 0;  // seconds between the touch's last two changes of place, 0 until it moves
    int tapCount = 1;     // 2 for the second of two quick taps in one place, and so on

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Escape is the back key.
enum class Key {
    // clang-format off
    None, Escape, Space, Return, Backspace, Tab, Delete, Left, Right, Up, Down, Shift, Control, Alt, MouseRight, MouseMiddle,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Count
    // clang-format on
};

/// "Escape", "Space", "D", "7" and so on, in any case.
std::optional<Key> KeyNamed(std::string_view name);

/// This frame's raw input, which ignores the UI. A press and its release never fall into one frame. Nothing that
/// begins on a full-screen ad shows here, and a finger that was down when the ad opened is cancelled after it.
class Input {
public:
    /// In the order the fingers came down.
    static std::span<const Touch> Touches();

    // Finger 0 as a mouse button.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    /// Where finger 0 is or last was.
    static Vec2 PointerPosition();

    static bool KeyDown(Key key);
    static bool KeyHeld(Key key);
    static bool KeyUp(Key key);
    /// "Horizontal" and "Vertical" are the arrow keys and WASD, as -1, 0 or 1. Any other axis is 0.
    static float Axis(std::string_view name);
    static const std::string& TypedText();

    /// When off, a finger that comes down beside another is ignored.
    static bool MultiTouch();
    static void SetMultiTouch(bool enabled);

    /// For the UI: the fingers as they really are, over a full-screen ad too.
    static std::span<const Touch> DeviceTouches();

    // For the platform and the tests. What is fed shows from the next frame on.
    static void FeedPress(int finger, Vec2 position);
    static void FeedMove(int finger, Vec2 position);
    static void FeedRelease(int finger);
    static void FeedCancel(int finger);
    static void FeedKey(Key key, bool down);
    static void FeedText(std::string_view text);

private:
    friend class World;

    static void Reset();
    static void ReadQueue();
    static void ShowToScene();
    static void HideFromScene();
};
