/*
 * Owns the SDL video system, one window and its OpenGL ES context, and converts between window and
 * game coordinates. Open starts video with a fitting driver, sets the context attributes, and then
 * creates window and context in that order; Close undoes it in reverse and copes with a
 * half-finished start. Letterbox is the shared geometry: it sizes the first window, places the
 * frame for drawing and maps input back, so picture and touches agree.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/sprite_source.h"

namespace {

constexpr const char* kTitle = "Pocket Arcade";
constexpr int kIconSide = 128;
constexpr int kSmallestWidth = 90;
constexpr int kSmallestHeight = 160;
constexpr int kTitleBarHeight = 40;  // a guess: the real one is known only once the window shows

/// The video drivers worth trying, empty without a display. Left to itself SDL falls back to one that shows nothing.
std::string DriversForDisplay() {
    if (const char* chosen = SDL_getenv("SDL_VIDEODRIVER")) return chosen;
    const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    // SDL tries the names in order, so X11 comes before Wayland when both are offered.
    if (SDL_getenv("DISPLAY")) return hasWayland ? "x11,wayland" : "x11";
    return hasWayland ? "wayland" : "";
}

void StartVideo(Window::Kind kind) {
    // Keeps SDL from installing its own handlers for SIGINT and SIGTERM, which the desktop code
    // catches itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // This and the next hint stop SDL from reporting a touch as a mouse event too, or the reverse;
    // otherwise one tap would reach the event reader twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The renderer is linked with the ES library, whose context comes from EGL.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");

    const bool seen = kind == Window::Kind::OnScreen;
    const std::string drivers = seen ? DriversForDisplay() : "offscreen";
    // Override priority beats the environment variable, so an offscreen window stays offscreen
    // even when SDL_VIDEODRIVER names another driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (!drivers.empty() && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
    Require(!seen, "there is no display: start this from a desktop or set DISPLAY (arcade-drive needs none)");
    throw std::runtime_error(fmt::format("cannot draw without a window ({})", SDL_GetError()));
}

Vec2i SizeThatFits() {
    SDL_Rect desk;
    if (SDL_GetDisplayUsableBounds(0, &desk) != 0) return Vec2i(Screen::Size());
    const bool fits = desk.w >= Screen::Width() && desk.h >= Screen::Height();
    // On a usable desktop of 1366x728, a 540x960 frame does not fit. It is scaled into 1366x688 by
    // 688/960, which gives 387x688.
    return Vec2i(fits ? Screen::Size() : Letterbox(Screen::Size(), Vec2(desk.w, desk.h - kTitleBarHeight)).Size());
}

}  // namespace

Rect Letterbox(Vec2 frame, Vec2 area) {
    // The smaller ratio decides: 540x960 in an area of 1000x960 keeps its size, with its corner at
    // (230, 0). The minimum of 1 keeps ToScreen from dividing by zero.
    const Vec2 size = glm::max(glm::round(frame * std::min(area.x / frame.x, area.y / frame.y)), 1.0f);
    const Vec2 corner = glm::floor((area - size) * 0.5f);
    return {corner, corner + size};
}

Window::Window(Kind kind) {
    try {
        Open(kind);
    } catch (...) {
        // The destructor does not run when a constructor throws, so whatever was opened is
        // released here.
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(Kind kind) {
    StartVideo(kind);
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the renderer has a target of its own

    const bool seen = kind == Kind::OnScreen;
    const Vec2i size = seen ? SizeThatFits() : Vec2i(Screen::Size());
    const Uint32 flags = seen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | flags);
    if (window) context = SDL_GL_CreateContext(window);
    // The context also stays null when the window failed, so this one check covers both.
    if (!context) {
        throw std::runtime_error(fmt::format(
            "OpenGL ES 3.0 is not available ({}): install libegl-mesa0 and libgl1-mesa-dri", SDL_GetError()));
    }
    if (!seen) return;
    SDL_SetWindowMinimumSize(window, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(0);  // the loop keeps its own 60 Hz, whatever the monitor does
}

void Window::ShowIcon(const Sprite& emblem) {
    if (!emblem) return;
    Bitmap picture = emblem.GetSource()->Rasterise(kIconSide);
    // The surface borrows the picture's bytes instead of copying them, so `picture` has to outlive
    // it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(picture.bytes.data(), picture.size.x, picture.size.y, 32,
                                                              picture.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

Vec2i Window::DrawableSize() const {
    Vec2i size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 Window::Size() const {
    Vec2i size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return Vec2(glm::max(size, 1));
}

Rect Window::FrameArea() const {
    return Letterbox(Screen::Size(), Vec2(DrawableSize()));
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    // Input counts from the top and FrameArea from the bottom, hence the flip.
    const Vec2 pixel = Vec2{fraction.x, 1 - fraction.y} * Vec2(DrawableSize());
    const Rect area = FrameArea();
    // In a 1000x960 drawable with the frame at x 230 to 770, the fraction (0.5, 0.25) is pixel
    // (500, 720) and screen point (270, 720) of 540x960. A point on the bars lands outside the
    // screen's range, which is how a press there is recognised.
    return (pixel - area.min) / area.Size() * Screen::Size();
}

void Window::Swap() {
    SDL_GL_SwapWindow(window);
}

void Window::Minimize() {
    SDL_MinimizeWindow(window);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool Window::HasFocus() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void Window::OpenAddress(const std::string& address) {
    // A failure is only logged. The Engine's hook still notes the address as opened, so a game
    // waiting for the player's return is resumed if the window kept its focus.
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning(fmt::format("cannot open {}: {}", address, SDL_GetError()));
}
