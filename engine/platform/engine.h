#pragma once

#include <memory>
#include <string_view>

#include "engine/core/world.h"
#include "engine/platform/options.h"
#include "engine/render/graphics.h"

class Window;

/// A `World` with all that the app needs around it: assets, settings, store, device, sound, ads and a place to draw.
class Engine {
public:
    enum class Mode {
        Windowed,
        /// Needs no display and no sound device, opens no address, and the wall clock advances with the frames.
        Headless
    };

    /// Throws a message for the user when something is missing or faulty.
    Engine(const LaunchOptions& options, Mode mode);
    /// Gives the quit notice and commits the store.
    ~Engine();

    /// The picture that the desktop shows for the window, when there is one.
    void ShowIcon(std::string_view sprite);

    /// Runs 60 frames a second in the window until it is closed or the app is told to quit.
    void Run();
    /// Draws the scene as it stands. Without a window, the first call makes an offscreen context.
    DrawStats Draw();

private:
    void UseDevice(const LaunchOptions& options, Mode mode);
    void Present();

    bool addressOpened = false;      // since the last poll
    std::unique_ptr<Window> window;  // before the world: its context must outlive what was drawn with it
    World world;
};
