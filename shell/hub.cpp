#include "shell/hub.h"

#include "engine/audio/audio.h"
#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics3d.h"
#include "shell/ads/ads_all.h"
#include "shell/menu/catalog.h"
#include "shell/menu/main_all.h"
#include "shell/scenes/scenes.h"

namespace shell {
namespace {

constexpr float kFixedStep = 0.02f;
constexpr Vec2 kGravity2D{0, -9.81f};
// Away from the camera: a game that wants things to fall asks for that when it is entered.
constexpr Vec3 kGravity3D{0, 0, 9.81f};

struct InstalledGames : System {
    GameTable table;
};

}  // namespace

void Boot(GameTable games) {
    MainAll::_indexGame = 0;
    MainAll::_isVibrate = true;
    AdsAll::firstDelayBetweenInterstitial = AdsAll::kFirstDelay;
    AdsAll::delayBetweenInterstitial = AdsAll::kLaterDelay;
    ResetEngineSettings();
    Physics2D::SetQueriesStartInside(false);

    // The first two are loaded by position.
    Scenes::Register("Logo", BuildSplashScene);
    Scenes::Register("Looogo", BuildLaunchScene);
    Scenes::Register(kMenuScene, BuildMenuScene);
    Scenes::Register(kReturnScene, BuildReturnScene);
    for (const auto& [id, game] : games) {
        if (game.registerContent) game.registerContent();
    }
    for (const CatalogEntry& entry : Catalog()) {
        if (!Scenes::Exists(entry.scene)) Scenes::Register(entry.scene, BuildPlaceholderScene);
    }

    World::Use<InstalledGames>().table = std::move(games);
    Scenes::Load(0);
}

void TellCurrentGame(std::function<void()> GameHooks::*hook) {
    const GameTable& table = World::Use<InstalledGames>().table;
    const auto game = table.find(MainAll::_indexGame);
    // Guarded, so that a fault in a game cannot close the way back to the menu.
    if (game != table.end() && game->second.*hook) Guarded(nullptr, game->second.*hook);
}

void ResetEngineSettings() {
    Time::SetFixedStep(kFixedStep);
    Physics3D::SetGravity(kGravity3D);
    Physics2D::SetGravity(kGravity2D);
    Input::SetMultiTouch(true);
    Time::SetScale(1);
    Audio::SetListenerVolume(1);
    Physics2D::ResetLayers();
    Physics3D::ResetLayers();
}

}  // namespace shell
