#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/services/store.h"
#include "tests/support/harness/sight.h"
#include "tests/support/harness/temp_folder.h"

struct LaunchOptions;

struct TestOptions {
    uint64_t seed = 1;
    Vec2i size{540, 960};
    /// JSON that overrides the default settings. Unless it says otherwise, the device is online.
    std::string settings = "{}";
    std::string language = "en";
    /// An existing data folder, to start again on what an earlier run stored. By default a fresh one.
    std::string dataDir;
};

/// What the harness could not do, followed by what was on the screen.
struct HarnessError : std::runtime_error {
    HarnessError(const std::string& problem, const std::string& screen)
        : std::runtime_error(problem + "\n" + screen), problem(problem) {}

    std::string problem;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    int nodes = 0;
};

/// The whole engine without a window, run frame by frame and worked by touch. Points are screen pixels from the bottom
/// left and times are real seconds. What cannot be done throws, with a message that says what was on the screen.
class Harness {
public:
    static constexpr float kPatience = 30;

    /// `boot` is called just before the first frame, so that the store can be set first.
    explicit Harness(const TestOptions& options = {}, std::function<void()> boot = {});
    Harness(const LaunchOptions& options, std::function<void()> boot);
    Harness(const Harness&) = delete;
    /// Quits as the real app does.
    ~Harness();

    ::Store& Store();

    // Time

    /// Boots and runs the first frame, unless that has happened.
    void Boot();
    /// Runs the first frame of a scene that has only just loaded: no player sees one before it has started.
    void Settle();
    void RunFrames(int count = 1);
    void SetFrameLength(float seconds) { frameLength = seconds; }
    float FrameLength() const { return frameLength; }
    void Wait(float seconds);
    /// Runs frames until `done`, which is asked before each. `what` goes into the failure: "waited 30 s for <what>".
    void WaitUntil(std::string_view what, const std::function<bool()>& done, float timeout = kPatience);
    /// Until it has loaded and its first frame has run.
    void WaitForScene(std::string_view name, float timeout = kPatience);
    void WaitForText(std::string_view part, float timeout = kPatience);
    /// Until a tap would reach it.
    void WaitForButton(std::string_view target, float timeout = kPatience);

    // Touch and keys

    /// Press, a frame, release, a frame, at the centre of the visible button of this name or caption. Throws if there
    /// is none or something else is on top.
    void Tap(std::string_view target);
    void Tap(Vec2 point);
    void WaitAndTap(std::string_view target, float timeout = kPatience);
    // One frame each.
    void Press(Vec2 point, int finger = 0);
    void Move(Vec2 point, int finger = 0);
    void Release(int finger = 0);
    /// Press, an even move, release.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    /// Down, a frame, up, a frame.
    void PressKey(Key key);
    void Type(std::string_view text);
    /// Gives the pause or the resume notice. Frames do not stop.
    void SetFocus(bool focused);

    // Test ads. Each returns after the whole frame in which the scene hears of the outcome.

    /// Waits for the video to open, sits through it and closes it.
    void WatchVideo();
    void SkipVideo();
    /// Closes a full-screen ad as soon as it allows, if one is up.
    void CloseAnyAd();

    // Looking; sight.h has more

    std::string Scene();
    bool Sees(std::string_view textPart);
    bool CanTap(std::string_view target);
    /// The first active component of this type. Throws when there is none.
    template <class T>
    T& Find() {
        Boot();
        T* found = Node::FindComponent<T>();
        if (!found) Fail("there is no active " + detail::TypeName(typeid(T)));
        return *found;
    }

    /// Draws without advancing time, and writes a PNG.
    void Screenshot(const std::string& file);
    /// Draws without advancing time.
    FrameStats Draw();

    /// The function runs each frame in place of the harness, and is handed the frame's length.
    void SetFrameRunner(std::function<void(float)> runner) { frameRunner = std::move(runner); }

protected:
    int FramesIn(float seconds) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    void EndVideoWith(std::string_view button);
    void EndAdWith(std::string_view button);

    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<class Engine> engine;
    std::function<void()> boot;
    std::function<void(float)> frameRunner;
    float frameLength = Time::kFrame;
    bool booted = false;
};
