/*
 * Plays games through a TestApp and turns what is observed into Figures. Play logs the frames of
 * one game and divides their times by the time of one full-screen fill, which makes the results
 * depend less on the speed of the machine. Tour visits all the given games repeatedly in one
 * process and compares memory and nodes between tours. Both write the stored values before a game
 * is entered.
 */
#include "tools/bench/game_run.h"

#include <numeric>

#include "engine/core/screen.h"
#include "engine/core/world.h"
#include "engine/platform/window.h"
#include "engine/render/graphics.h"
#include "shell/menu/main_all.h"
#include "tests/support/test_app.h"

namespace bench {
namespace {

constexpr int kFillSamples = 200;
constexpr int kTours = 20;
constexpr float kLookRound = 3;  // seconds in each game on a tour
constexpr double kMegabyte = 1 << 20;

// Both lists get one entry per frame, so equal indices mean the same frame.
struct FrameLog {
    std::vector<double> simulation;
    std::vector<double> whole;
    int mostDrawCalls = 0;

    // The world calls the drawing back from within its frame, so the whole time includes it and
    // the simulation is what remains: a frame of 12 ms with 8 ms of drawing leaves 4 ms.
    void RunFrame(float length) {
        double drawing = 0;
        const auto draw = [this] {
            mostDrawCalls = std::max(mostDrawCalls, Graphics::DrawFrame(Vec2i(Screen::Size())).drawCalls);
            // Without this the clock could stop once the commands were handed over, before the
            // drawing itself was done.
            Graphics::Finish();
        };
        whole.push_back(SecondsOnce([&] { World::Current().RunFrame(length, [&] { drawing = SecondsOnce(draw); }); }));
        simulation.push_back(whole.back() - drawing);
    }
};

double SecondsPerFill() {
    std::vector<double> samples(kFillSamples);
    for (double& sample : samples) {
        sample = SecondsOnce([] {
            Graphics::DrawOneFill(Vec2i(Screen::Size()));
            Graphics::Finish();
        });
    }
    // The median, so that a few disturbed samples do not shift the unit in which the other figures
    // are expressed.
    return Percentile(samples, 0.5);
}

double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

void Preset(Store& store, const GameRun& run) {
    for (const auto& [key, value] : run.stored) {
        if (const auto* integer = std::get_if<int>(&value)) store.SetInt(key, *integer);
        if (const auto* real = std::get_if<float>(&value)) store.SetFloat(key, *real);
        if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
    }
}

double MemoryOfBareContext() {
    // Lives until the return value has been computed, so the peak includes the context.
    const Window window(Window::Kind::Offscreen);
    return PeakMemory();
}

void Visit(TestApp& app, const GameRun& run) {
    app.Enter(run.tile);
    app.Draw();
    // A scene without an automatic player is simply left to run for the same time.
    PlayerEntry::For(app.Scene()) ? app.Autoplay(kLookRound) : app.Wait(kLookRound);
    app.Draw();
    // Ends a touch or an ad that the play may have left behind, before the way back to the menu.
    app.Release();
    app.CloseAnyAd();
    // Not every game shows its back button during play.
    Node::Create("Leave").Add<shell::MainAll>().BackMM();
    app.GoToMenu();
    app.Draw();
}

}  // namespace

Figures Play(const GameRun& run) {
    FrameLog log;
    TestApp app;
    // Frames are drawn as the window draws them.
    Graphics::SetPreparationBudget(Graphics::kWindowPreparationBudget);
    Preset(app.Store(), run);
    app.GoToMenu();
    app.Draw();

    // Set only now, so that the frames before the entry are not logged. The log is declared before
    // the app and so outlives this reference to it.
    app.SetFrameRunner([&log](float length) { log.RunFrame(length); });
    app.Enter(run.tile);
    // The exchange also empties the log. Frames of the entry therefore count towards the longest
    // frame alone, not towards the mean, the percentiles or the draw calls.
    const double longestOnEntry = std::ranges::max(std::exchange(log, {}).whole);
    app.Autoplay(run.seconds);

    const double fill = SecondsPerFill();  // at the sample count that the game has chosen
    return {{"one fill", fill * 1000, "ms"},
            {"simulation, mean", Mean(log.simulation) / fill, "fills", 0.5},
            {"simulation, 99th percentile", Percentile(log.simulation, 0.99) / fill, "fills", 2},
            {"whole frame, 99th percentile", Percentile(log.whole, 0.99) / fill, "fills", 10},
            {"most draw calls", static_cast<double>(log.mostDrawCalls), "", run.mostDrawCalls},
            {"longest frame", std::max(longestOnEntry, std::ranges::max(log.whole)) / fill, "fills", 150}};
}

Figures Tour(const std::vector<GameRun>& runs) {
    // A process's peak never falls, so this must be read before the app is created.
    const double bare = MemoryOfBareContext();
    TestApp app;
    for (const GameRun& run : runs) Preset(app.Store(), run);

    std::vector<double> peak;
    std::vector<double> memory;
    std::vector<double> nodes;
    for (int tour = 0; tour < kTours; ++tour) {
        for (const GameRun& run : runs) Visit(app, run);
        peak.push_back(PeakMemory());
        memory.push_back(ResidentMemory());
        nodes.push_back(World::Current().NodeCount());
    }
    // Growth is counted from index 1, the second tour, because the first one still loads things
    // that stay. From 100 MB there to 101 MB at the end is 1 %. At least two tours are needed.
    return {{"a process with only a GL context", bare / kMegabyte, "MB"},
            {"peak memory after all games, against that", peak.front() / bare, "times", 1.8},
            {"memory growth, 2nd to 20th tour", (memory.back() / memory[1] - 1) * 100, "%", 2},
            {"node growth, 2nd to 20th tour", nodes.back() - nodes[1], "", 0}};
}

}  // namespace bench
