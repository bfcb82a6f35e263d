#pragma once

#include <string>

#include "engine/core/math.h"

struct SDL_Window;
class Sprite;

/// The largest rectangle of the frame's shape that fits into `area`, centred on whole pixels.
Rect Letterbox(Vec2 frame, Vec2 area);

/// An SDL window with a current OpenGL ES 3.0 context.
class Window {
public:
    enum class Kind {
        OnScreen,
        Offscreen,  // needs no display, and is never seen
    };

    /// Opens at the frame's size or as large as fits. Throws with advice when it cannot.
    explicit Window(Kind kind);
    Window(const Window&) = delete;
    ~Window();

    /// In real pixels.
    Vec2i DrawableSize() const;
    /// Where the frame goes, in real pixels from the bottom left.
    Rect FrameArea() const;
    /// From a fraction of the window, counted from its top left, to the games' screen pixels.
    Vec2 ToScreen(Vec2 fraction) const;
    /// In the units that the mouse is reported in.
    Vec2 Size() const;

    void Swap();
    void Minimize();
    bool IsMinimized() const;
    bool HasFocus() const;
    /// What the desktop shows for the window in its task bar, switcher and title bar. An empty sprite keeps its
    /// default.
    void ShowIcon(const Sprite& emblem);
    /// Hands the address to the desktop as one argument.
    static void OpenAddress(const std::string& address);

private:
    void Open(Kind kind);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};
