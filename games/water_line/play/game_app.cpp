/*
 * Boots the game and shows its loading screen. `GameApp` derives the canvas and view size from the
 * screen's shape, and registers the data modules and views. `LoadingView` loads its resources one
 * after another, creates the game root, lets the bar fill up and opens the start view. The two
 * meet in the static `orthographicSize`, which `Awake` must have set before `StartGame` gives it
 * to the camera.
 */
#include "games/water_line/play/game_app.h"

#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "games/water_line/base/asset_paths.h"
#include "games/water_line/base/game_configs.h"
#include "games/water_line/base/play_sound_manager.h"
#include "games/water_line/base/resource_manager.h"
#include "games/water_line/data/data_module.h"
#include "games/water_line/data/remote_settings.h"
#include "games/water_line/ui/overlays.h"
#include "games/water_line/ui/water_ui_manager.h"

namespace water_line {
namespace {

// From 9:16 to 9:22 the canvas and the view grow by this much, and further on narrower screens.
constexpr float kUsualAspect = 0.5625f;
// 9/16 - 9/22.
constexpr float kAspectSpan = 0.15340909f;
constexpr float kExtraCanvasHeight = 480;
constexpr float kExtraViewSize = 1.8000002f;

constexpr auto kGameRoot = "Kastels/Game/Main";
constexpr auto kMusic = "BGM";

}  // namespace

void GameApp::Awake() {
    // 0 at 9:16 or wider and 1 at 9:22. A 9:20 screen gives (0.5625 - 0.45) / 0.1534 = 0.733, thus
    // a canvas 2272 high and a view size of 6.32.
    const float narrowness = std::max(kUsualAspect - Screen::Aspect(), 0.0f) / kAspectSpan;
    referenceResolution = kDefaultResolution + Vec2{0, kExtraCanvasHeight * narrowness};
    orthographicSize = kDefaultOrthographicSize + kExtraViewSize * narrowness;

    DataModuleManager::Instance().RegisterDataModule();
    WaterUIManager::Instance()->RegisterType();
}

void GameApp::Start() {
    StartRoutine(FetchRemoteSettings());
}

Routine GameApp::FetchRemoteSettings() {
    co_await NextFrame{};
    Node::Create("WWW").Add<WWWJsonData>();
}

void GameApp::Update() {
    if (Input::KeyDown(Key::D)) OpenView(AssetsMgr::TurntableView);
}

float LoadingView::GetProcess() const {
    return process->Process();
}

void LoadingView::Start() {
    Log::Info(AssetPath(""));
    res = {{kGameRoot, ResInfo::Kind::Template},
           {fmt::format("{0}{1}", AssetsMgr::MusicPath, kMusic), ResInfo::Kind::Audio},
           {fmt::format("{0}{1}", GameConfigs::ResourcesPath_UI, AssetsMgr::StartView), ResInfo::Kind::Template}};
    curIndex = 0;
    totalIndex = static_cast<int>(res.size());
    Load();
}

// Each finished load calls `OnComplete`, which advances the index and comes back here, so one
// resource loads at a time.
void LoadingView::Load() {
    if (curIndex >= totalIndex) {
        StartRoutine(StartGame());
        return;
    }
    // The screen may be gone when a load finishes, hence the check. What was loaded is not looked
    // at; `StartGame` finds out whether the game root exists.
    const auto finished = [self = Ref(*this)](const std::string&, const auto&) {
        if (self) self->OnComplete();
    };
    const ResInfo& next = res[curIndex];
    if (next.ty == ResInfo::Kind::Audio) {
        ResourceManager::LoadAsync<AudioClip>(next.path, finished);
    } else {
        ResourceManager::LoadAsync<ObjectTemplate>(next.path, finished);
    }
}

void LoadingView::OnComplete() {
    ++curIndex;
    Load();
}

void LoadingView::Update() {
    if (isEnd) return;
    // With three resources and a `totalTime` of 1, the bar waits at 33% for the first and at 66%
    // for the second. After the third the limit exceeds `totalTime`, and `RefreshLabel` clamps the
    // share to 100%.
    nowTime = Clamp(nowTime + Time::Delta(), 0,
                    totalTime * static_cast<float>(curIndex + 1) / static_cast<float>(totalIndex));
    RefreshLabel();
}

void LoadingView::RefreshLabel() {
    const float share = Clamp01(nowTime / totalTime);
    process->SetValue(share);
    processText->SetText(fmt::format("{0}%", TruncateToInt(share * 100)));
}

Routine LoadingView::StartGame() {
    co_await NextFrame{};
    const auto gameRoot = ResourceManager::Load<ObjectTemplate>(kGameRoot);
    if (!gameRoot) {
        Log::Error(fmt::format("Not exist obj : {}", kGameRoot));
        co_return;
    }
    gameRoot.Instantiate();
    // Stops `Update` from advancing `nowTime`, which the loop below now does; otherwise each frame
    // would count twice.
    isEnd = true;

    do {
        co_await NextFrame{};
        nowTime += Time::Delta();
        RefreshLabel();
    } while (nowTime < totalTime);
    co_await NextFrame{};

    Camera::Main()->size = GameApp::orthographicSize;
    PlaySoundManager::Instance->PlayMusic(kMusic);
    // If the start view fails to open, the loading screen stays visible.
    if (OpenView(AssetsMgr::StartView)) node().SetActive(false);
}

}  // namespace water_line
