#include "tests/support/test_app.h"

#include "app/app.h"
#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/core/world.h"
#include "engine/platform/options.h"

namespace {

constexpr std::string_view kMenu = "MainMenuGame";
constexpr std::string_view kReturnScreen = "LoadingBackMM";
constexpr std::string_view kAnyTile = "PlayWaterBall";
// On the return screen, beside the native ad and the rate button, as a fraction of the frame.
constexpr Vec2 kFreeSpot{0.02f, 0.98f};
// The menu's ad and prompts come up within this many frames of its start.
constexpr int kMenuSettlingFrames = 3;

}  // namespace

TestApp::TestApp(const TestOptions& options) : Harness(options, app::Boot) {}

TestApp::TestApp(const LaunchOptions& options) : Harness(options, app::Boot) {}

void TestApp::GoToMenu() {
    int quietFrames = 0;
    WaitUntil("the menu", [&] {
        StepTowardsMenu();
        quietFrames = Scene() == kMenu && sight::CanTap(kAnyTile) ? quietFrames + 1 : 0;
        return quietFrames > kMenuSettlingFrames;
    });
}

void TestApp::StepTowardsMenu() {
    CloseAnyAd();
    if (Scene() == kReturnScreen && sight::HasText("TOUCH TO CONTINUE")) Tap(kFreeSpot * Screen::Size());
    if (Scene() != kMenu || sight::CanTap(kAnyTile)) return;
    // A prompt covers the menu.
    for (const sight::Button& button : sight::Buttons()) {
        if (ToLower(button.name + button.caption).find("close") != std::string::npos) return Tap(button.center);
    }
}

void TestApp::Enter(std::string_view tile) {
    GoToMenu();
    scenePlayerEntry = nullptr;  // each visit gets a new player
    scenePlayer.reset();
    Tap(tile);
    WaitUntil(fmt::format("the scene behind {}", tile), [this] {
        CloseAnyAd();
        return Scene() != kMenu && !World::Current().SceneIsFresh();
    });
}

void TestApp::ReturnToHub() {
    CloseAnyAd();
    WaitAndTap("BackMM");
    GoToMenu();
}

void TestApp::Autoplay(float seconds) {
    Boot();
    if (!CurrentPlayer()) Fail("no automatic player knows the scene " + Scene());
    for (int frames = FramesIn(seconds); frames > 0; --frames) AutoplayFrame();
    FinishGesture();
}

void TestApp::AutoplayUntil(std::string_view what, const std::function<bool()>& done, float timeout) {
    Autoplay(0);
    for (int framesLeft = FramesIn(timeout); !done(); --framesLeft) {
        if (framesLeft <= 0) Fail(fmt::format("played {} s waiting for {}", timeout, what));
        AutoplayFrame();
    }
    FinishGesture();
}

void TestApp::SetPlayer(std::unique_ptr<AutoPlayer> player) {
    chosenPlayer = std::move(player);
}

AutoPlayer* TestApp::CurrentPlayer() {
    if (chosenPlayer) return chosenPlayer.get();
    const PlayerEntry* entry = PlayerEntry::For(Scenes::CurrentName());
    if (std::exchange(scenePlayerEntry, entry) != entry) scenePlayer = entry ? entry->Make() : nullptr;
    return scenePlayer.get();
}

void TestApp::AutoplayFrame() {
    AutoPlayer* player = CurrentPlayer();
    if (hand.BeginStep(FrameLength())) {
        if (sight::Ad()) {
            hand.Tap("AdClose");
        } else if (!hand.IsDown() && hand.Tap("CloseRate")) {
            // The hub's rating prompt can come up over any game.
        } else if (player && !World::Current().SceneIsFresh()) {
            player->Step(hand);
        }
    }
    RunFrames();
}

// Half a tap left in the input queue would delay the next touch of the test's own.
void TestApp::FinishGesture() {
    for (; hand.busyFrames > 1; --hand.busyFrames) RunFrames();
}
