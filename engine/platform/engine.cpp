/*
 * Surrounds a World with its services, window and sound, and then drives it. The constructor fixes
 * the screen size before it makes the window, because the window takes its own size from it. In
 * windowed mode, Run repeats one turn: wait until the frame is due, poll events, run a world frame
 * that is handed Present. A headless Engine cannot Run; its scene is drawn through Draw, which
 * makes its context on demand.
 */
#include "engine/platform/engine.h"

#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/screen.h"
#include "engine/platform/ad_overlay.h"
#include "engine/platform/desktop.h"
#include "engine/platform/event_reader.h"
#include "engine/platform/window.h"
#include "engine/render/sprite.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/settings.h"
#include "engine/services/store.h"

namespace {

namespace fs = std::filesystem;

/// Holds a loop at 60 turns a second by sleeping.
class FramePacer {
public:
    /// Returns the real length of the frame that begins now.
    float WaitForFrame() {
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        // A frame that is a little late counts as on time and the next makes up for it, so motion stays even.
        const Clock::time_point begins = now - due < kPeriod ? due : now;
        // Woken 5 ms late, the frame still begins at its due time and lasts one period. Woken 40
        // ms late, it begins now and lasts about 56.7 ms, and the schedule restarts from here, so
        // missed frames are not run in a burst.
        const Clock::duration length = begins - due + kPeriod;
        due = begins + kPeriod;
        // The period is cut to whole nanoseconds, so an on-time frame returns the constant itself
        // and each such step is identical.
        return length == kPeriod ? Time::kFrame : std::chrono::duration<float>(length).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);

    Clock::time_point due = Clock::now();
};

void UseAssets(const std::string& chosen) {
    const std::string folder = chosen.empty() ? desktop::FindAssets() : chosen;
    Require(fs::is_regular_file(fs::path(folder) / "settings.json"),
            folder + " is not the asset folder: give --assets the folder that holds settings.json and the games' art");
    Resources::SetRoot(folder);
}

void UseSettings(const std::string& chosen) {
    // Only a file that the user named has to exist; the default one may be absent.
    Require(chosen.empty() || fs::exists(chosen),
            "the settings file " + chosen + " does not exist: create it or leave --settings out");
    World::Use<Settings>(chosen.empty() ? desktop::DefaultSettingsFile() : chosen);
}

void SeedRandomSources(uint64_t seed) {
    Random::Shared().Seed(seed);
    // The complement gives the second source a different start, yet one seed still reproduces
    // both.
    Random::Cosmetic().Seed(~seed);
}

}  // namespace

Engine::Engine(const LaunchOptions& options, Mode mode) {
    const std::string dataDir = options.dataDir.empty() ? desktop::DefaultDataDir() : options.dataDir;
    const bool windowed = mode == Mode::Windowed;
    Screen::SetSize(options.size);
    UseAssets(options.assetsDir);
    UseSettings(options.settingsFile);
    World::Use<Store>(dataDir);
    World::Use<Analytics>(dataDir + "/analytics.jsonl");
    UseDevice(options, mode);
    World::Use<AdOverlay>();

    const auto ticks = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // Without a given seed, a headless run uses 1 and so repeats the same random numbers, while a
    // windowed run varies with the clock.
    SeedRandomSources(options.seed.value_or(windowed ? ticks : 1));
    if (windowed) {
        window = std::make_unique<Window>(Window::Kind::OnScreen);
        Audio::Open(Audio::Output::Speakers);
    } else {
        Time::SetWall(std::floor(Time::Wall()));
    }
}

// Defined here because the header only declares Window, and unique_ptr needs the full type to
// delete it.
Engine::~Engine() = default;

void Engine::UseDevice(const LaunchOptions& options, Mode mode) {
    DeviceHooks hooks;
    hooks.language = options.language.empty() ? desktop::Language() : options.language;
    if (!options.assumeOnline) hooks.isOnline = Device::HasNetworkInterface;
    if (mode == Mode::Windowed) {
        hooks.openUrl = [this](const std::string& address) {
            Window::OpenAddress(address);
            addressOpened = true;
        };
        // The window does not exist yet when this hook is made, so it is looked up through `this`
        // at the time of the call.
        hooks.minimize = [this] { window->Minimize(); };
    }
    World::Use<Device>(std::move(hooks));
}

void Engine::ShowIcon(std::string_view sprite) {
    if (window) window->ShowIcon(Sprite::Load(sprite));
}

void Engine::Run() {
    Require(window != nullptr, "only a windowed Engine runs by itself");
    EventReader events(*window);
    FramePacer pacer;
    Graphics::SetPreparationBudget(Graphics::kWindowPreparationBudget);
    const std::function<void()> present = [this] { Present(); };
    while (!world.QuitRequested() && !desktop::QuitSignalled()) {
        const float length = pacer.WaitForFrame();
        // Polling comes before the focus check below, so that a focus loss which has already
        // arrived shows in the window's flags.
        events.Poll();
        // A game that sends the player to a page waits for the return; an opener that keeps the window in front
        // would leave it waiting, so the visit is over at once.
        if (std::exchange(addressOpened, false) && window->HasFocus()) events.PauseAndResume();
        // A minimized window still waits and polls on each turn. The loop therefore does not spin,
        // and the first frame after the return does not span the whole absence.
        if (!window->IsMinimized()) world.RunFrame(length, present);
    }
}

DrawStats Engine::Draw() {
    if (!window) window = std::make_unique<Window>(Window::Kind::Offscreen);
    return Graphics::DrawFrame(Vec2i(Screen::Size()));
}

void Engine::Present() {
    // The scene is drawn at the size it takes up in the window, not at the games' screen size: a
    // 540x960 screen in a 1080x1920 drawable is drawn at 1080x1920.
    Graphics::DrawFrame(Vec2i(window->FrameArea().Size()));
    Graphics::Present(window->DrawableSize());
    window->Swap();
}
