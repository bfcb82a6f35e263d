#include <gmock/gmock.h>

#include <fmt/ranges.h>

#include <set>

#include "engine/audio/audio.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "framework/VornApplication/application.h"
#include "shell/menu/catalog.h"
#include "tests/app/ways_out.h"

namespace {

constexpr const char* kGames[] = {"PlayBallDown", "PlayFireBall", "PlayWaterBall", "PlayMerger13",
                                  "PlaySnake",    "PlayBootle",   "PlayPevvyDunk", "PlayVaulto"};
constexpr float kPlay = 3;  // seconds of the automatic player in each game

/// What one game may change for the whole app, and the next must not find changed. Whatever a game keeps or leaves
/// playing shows in the hub.
struct Settings {
    float timeScale;
    Vec2 gravity2D;
    Vec3 gravity3D;
    float fixedStep;
    float volume;
    int frameRate;
    std::set<std::string> playing;     // the nodes of the looping sounds
    std::multiset<std::string> roots;  // but the originals to copy from, which last as long as the app

    /// Without the nodes, which a game may cache from its first visit on.
    static Settings OnEntry() {
        Settings now = Now();
        now.roots.clear();
        now.playing.clear();
        return now;
    }

    static Settings Now() {
        Settings now{Time::Scale(),
                     Physics2D::Gravity(),
                     Physics3D::Gravity(),
                     Time::FixedStep(),
                     Audio::ListenerVolume(),
                     VornApplication::SetApplicationTargetFramerate::targetFrameRate,
                     {},
                     {}};
        for (AudioSource* source : Node::FindComponents<AudioSource>()) {
            if (source->IsPlaying() && source->Loop()) now.playing.insert(source->node().Path());
        }
        for (Node* root : Node::Roots()) {
            if (!root->IsOriginal()) now.roots.insert(root->Name());
        }
        return now;
    }

    bool operator==(const Settings&) const = default;
};

void PrintTo(const Settings& settings, std::ostream* out) {
    *out << fmt::format(
        "time scale {}, gravity ({}, {}) and ({}, {}, {}), step {}, volume {}, {} a second, music [{}], "
        "roots [{}]",
        settings.timeScale, settings.gravity2D.x, settings.gravity2D.y, settings.gravity3D.x, settings.gravity3D.y,
        settings.gravity3D.z, settings.fixedStep, settings.volume, settings.frameRate,
        fmt::join(settings.playing, ", "), fmt::join(settings.roots, ", "));
}

/// Plays a while, if the scene has a player, and goes back to the hub by touch.
void PlayAndLeave(TestApp& app) {
    if (PlayerEntry::For(app.Scene())) app.Autoplay(kPlay);
    TouchYourWayToTheHub(app);
}

/// A walk through the games that takes each step from one game to another exactly once.
std::vector<const char*> EveryStepOnce() {
    constexpr int kCount = std::size(kGames);
    std::vector<int> nextOf(kCount, 0);  // the next destination that each game has not yet gone to
    std::vector<int> stack{0};
    std::vector<const char*> walk;
    while (!stack.empty()) {
        const int at = stack.back();
        if (nextOf[at] == at) ++nextOf[at];
        if (nextOf[at] < kCount) {
            stack.push_back(nextOf[at]++);
        } else {
            walk.push_back(kGames[at]);
            stack.pop_back();
        }
    }
    return {walk.rbegin(), walk.rend()};
}

TEST(Crossings, NoGameLeavesAnythingBehindForTheHubOrTheNext) {
    // How each game starts when nothing came before it but the hub.
    std::map<std::string, Settings> firstEntry;
    for (const char* game : kGames) {
        TestApp fresh;
        fresh.Enter(game);
        firstEntry[game] = Settings::OnEntry();
    }

    TestApp app;
    app.GoToMenu();
    const Settings hub = Settings::Now();
    const std::vector<const char*> walk = EveryStepOnce();
    ASSERT_EQ(walk.size(), std::size(kGames) * (std::size(kGames) - 1) + 1);
    for (size_t step = 0; step < walk.size(); ++step) {
        SCOPED_TRACE(step == 0 ? fmt::format("into {}", walk[step])
                               : fmt::format("from {} to {}", walk[step - 1], walk[step]));
        app.Enter(walk[step]);
        EXPECT_EQ(Settings::OnEntry(), firstEntry[walk[step]]);
        PlayAndLeave(app);
        EXPECT_EQ(Settings::Now(), hub) << "back in the hub";
    }
}

}  // namespace
