/*
 * Runs the engine without a window and plays it through fed input. The first call that needs the
 * app boots it, and simulated time passes in RunFrames, which the waits, taps and drags all go
 * through. Waits test a condition between frames and throw a HarnessError with a description of
 * the screen when their frames run out. Taps on a named button first let a new scene run a frame,
 * then press at the button's centre.
 */
#include "tests/support/harness/harness.h"

#include <chrono>
#include <thread>

#include "engine/core/scenes.h"
#include "engine/platform/engine.h"
#include "engine/services/http.h"

namespace {

constexpr double kTestDate = 1'750'000'000;  // 15 June 2025, 15:06:40 UTC
constexpr float kAdPatience = 10;
// Frames run far faster than a server answers, so each gives a pending download a moment of real time.
constexpr std::chrono::milliseconds kPauseForDownloads{2};

// The data goes to the temporary folder unless the test names its own, which lets a second launch
// find what an earlier one saved.
LaunchOptions InFolder(const TestOptions& options, const TempFolder& folder) {
    return {.dataDir = options.dataDir.empty() ? folder.File("data") : options.dataDir,
            .settingsFile = folder.Write("settings.json", options.settings),
            .size = options.size,
            .seed = options.seed,
            .language = options.language,
            .assumeOnline = true};
}

}  // namespace

// The folder has to exist before the engine, whose settings file is written into it.
Harness::Harness(const TestOptions& options, std::function<void()> boot)
    : folder(std::make_unique<TempFolder>()),
      engine(std::make_unique<Engine>(InFolder(options, *folder), Engine::Mode::Headless)),
      boot(std::move(boot)) {
    Time::SetWall(kTestDate);
}

// Takes the launch options as they are, with no temporary folder and no fixed date.
Harness::Harness(const LaunchOptions& options, std::function<void()> boot)
    : engine(std::make_unique<Engine>(options, Engine::Mode::Headless)), boot(std::move(boot)) {}

Harness::~Harness() = default;

Store& Harness::Store() {
    return Saved();
}

void Harness::Fail(const std::string& message) const {
    throw HarnessError(message, sight::Describe());
}

void Harness::Boot() {
    // The mark is set before booting because RunFrames below calls Boot again, which would
    // otherwise recurse without end.
    if (std::exchange(booted, true)) return;
    if (boot) boot();
    RunFrames();
}

void Harness::RunFrames(int count) {
    Boot();
    for (; count > 0; --count) {
        if (frameRunner) {
            frameRunner(frameLength);
        } else {
            World::Current().RunFrame(frameLength);
        }
        if (Http::Pending() > 0) std::this_thread::sleep_for(kPauseForDownloads);
    }
}

int Harness::FramesIn(float seconds) const {
    // Rounds up to whole frames, less a small allowance for rounding errors. With frames of 0.1 s,
    // 0.3 s makes 3 frames even if the division yields 3.0000001, and 0.35 s makes 4.
    return CeilToInt(seconds / frameLength - 0.001f);
}

void Harness::Wait(float seconds) {
    RunFrames(FramesIn(seconds));
}

void Harness::WaitUntil(std::string_view what, const std::function<bool()>& done, float timeout) {
    Boot();
    // The condition is tested before the first frame and again after the last, so a timeout of 0
    // passes only if it already holds.
    for (int framesLeft = FramesIn(timeout); !done(); --framesLeft) {
        if (framesLeft <= 0) Fail(fmt::format("waited {} s for {}", timeout, what));
        RunFrames();
    }
}

void Harness::WaitForScene(std::string_view name, float timeout) {
    // An ad that opens along with a scene holds back its first frame.
    const auto isUp = [name] {
        return Scenes::CurrentName() == name && (!World::Current().SceneIsFresh() || sight::Ad());
    };
    WaitUntil(fmt::format("the scene {}", name), isUp, timeout);
}

void Harness::WaitForText(std::string_view part, float timeout) {
    // Unlike the waits for a scene or a button, this makes no exception for an open ad: text
    // counts once its scene has run a frame.
    const auto isSeen = [part] { return !World::Current().SceneIsFresh() && sight::HasText(part); };
    WaitUntil(fmt::format("the text \"{}\"", part), isSeen, timeout);
}

void Harness::WaitForButton(std::string_view target, float timeout) {
    const auto isReady = [target] {
        return (!World::Current().SceneIsFresh() || sight::Ad()) && sight::CanTap(target);
    };
    WaitUntil(fmt::format("the button {}", target), isReady, timeout);
}

void Harness::Tap(std::string_view target) {
    Settle();
    const auto button = sight::FindButton(target);
    if (!button) Fail(fmt::format("no visible button is named or captioned {}", target));
    if (!button->obstacle.empty()) Fail(fmt::format("cannot tap {}: {}", target, button->obstacle));
    Tap(button->center);
}

// Press and release run a frame apiece, so the game sees the finger down in one and up in the
// next.
void Harness::Tap(Vec2 point) {
    Press(point);
    Release();
}

void Harness::WaitAndTap(std::string_view target, float timeout) {
    WaitForButton(target, timeout);
    Tap(target);
}

void Harness::Press(Vec2 point, int finger) {
    Boot();
    // A finger that was left down has to come up before it can press again.
    if (sight::IsFingerDown(finger)) Release(finger);
    Input::FeedPress(finger, point);
    RunFrames();
}

void Harness::Move(Vec2 point, int finger) {
    Boot();
    Input::FeedMove(finger, point);
    RunFrames();
}

void Harness::Release(int finger) {
    Boot();
    Input::FeedRelease(finger);
    RunFrames();
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    // Even a drag of 0 s makes one move. The last step is exactly at the end point, so the finger
    // is there before it lifts; press and release add a frame each to the time given.
    const int steps = std::max(1, FramesIn(seconds));
    for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / steps));
    Release();
}

void Harness::PressKey(Key key) {
    Boot();
    for (const bool down : {true, false}) {
        Input::FeedKey(key, down);
        RunFrames();
    }
}

void Harness::Type(std::string_view text) {
    Boot();
    Input::FeedText(text);
    RunFrames();
}

void Harness::SetFocus(bool focused) {
    Boot();
    // Losing the focus is passed on as a pause. No frame is run here beyond a first boot.
    World::Current().NotifyPause(!focused);
}

void Harness::WatchVideo() {
    EndVideoWith("AdClose");
}

void Harness::SkipVideo() {
    EndVideoWith("AdSkip");
}

void Harness::EndVideoWith(std::string_view button) {
    const auto isOpen = [] { return sight::Ad() == "video"; };
    WaitUntil("a video", isOpen, kAdPatience);
    EndAdWith(button);
}

void Harness::CloseAnyAd() {
    Boot();
    if (sight::Ad()) EndAdWith("AdClose");
}

void Harness::EndAdWith(std::string_view button) {
    // The button may turn up some time after the ad opens, hence the wait. The frame afterwards
    // gives the game a chance to go on, as the ad may have held back a new scene.
    WaitAndTap(button, kAdPatience);
    RunFrames();
}

std::string Harness::Scene() {
    Boot();
    return Scenes::CurrentName();
}

bool Harness::Sees(std::string_view textPart) {
    Settle();
    return sight::HasText(textPart);
}

bool Harness::CanTap(std::string_view target) {
    Settle();
    return sight::CanTap(target);
}

void Harness::Settle() {
    Boot();
    // A scene that has not run a frame may not show its contents yet. Under an ad that frame would
    // be held back, so none is spent on it.
    if (World::Current().SceneIsFresh() && !sight::Ad()) RunFrames();
}

FrameStats Harness::Draw() {
    Settle();
    const DrawStats drawn = engine->Draw();
    return {drawn.drawCalls, drawn.triangles, World::Current().NodeCount()};
}

void Harness::Screenshot(const std::string& file) {
    Draw();
    Graphics::ReadFrame().SavePng(file);
}
