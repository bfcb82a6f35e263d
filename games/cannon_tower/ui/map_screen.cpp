/*
 * Shows the map of levels as a strip of world objects that are reused in a ring. EnableScreen lays
 * the ring out around the level's world, numbers the bases and swaps the play camera, light and
 * fog for the map's own, and DeactivateMapScreen swaps them back. A touch ray both measures the
 * drag that scrolls the camera and tells ChangeMap which world is under the finger, so that the
 * ring can turn. After a cleared level a chain of delayed calls and tween endings runs: tower
 * down, burst, flag up, camera on to the next base, menu.
 */
#include "games/cannon_tower/ui/map_screen.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "games/cannon_tower/data/audio.h"
#include "games/cannon_tower/data/localization.h"
#include "games/cannon_tower/data/prefs.h"
#include "games/cannon_tower/look/effects.h"
#include "games/cannon_tower/play/camera_manager.h"
#include "games/cannon_tower/play/game_manager.h"
#include "games/cannon_tower/ui/hud.h"
#include "games/cannon_tower/ui/menu.h"

namespace cannon_tower {
namespace {

constexpr float kCameraHeight = 21;
constexpr float kCameraBehind = 10;
constexpr float kMapX = 499;
// Turns a small movement of the touched point into a far target for the smoothing: 0.1 units of
// drag aim 8 units away, of which one frame covers only a part.
constexpr float kDragGain = 80;

}  // namespace

// Levels below the current one count as cleared. With currentLevel 9, base 8 shows its flag, while
// bases 9 and 10 show towers.
void MapScreen_BaseElement::SetLevel(int currentLevel) {
    if (levelNumber < currentLevel) {
        StartFlagAnimation();
    } else {
        StartTowerAnimation();
    }
}

void MapScreen_BaseElement::StartFlagAnimation() {
    RaiseFlag();
    ReduceTower();
    ReduceRings();
}

// The flag and circle are hidden first because the same base object is reused for other levels and
// may still show a cleared one.
void MapScreen_BaseElement::StartTowerAnimation() {
    if (GreenCircle) GreenCircle->SetActive(false);
    if (Flag) Flag->SetActive(false);
    RaiseRings();
    RaiseTower();
}

void MapScreen_BaseElement::RaiseRings() {
    for (auto& ring : RingsObjsArray) {
        if (!ring) continue;
        // The endless spin never finishes by itself, so without this each new call would add
        // another spin to the ring.
        Tween::KillAll(*ring);
        Vec3 place = ring->LocalPosition();
        ring->SetLocalPosition({place.x, 0.62f, place.z});
        Tween::LocalMoveY(*ring, 0.85f, 0.5f).SetEase(Ease::OutSine);
        ring->SetLocalEuler({});
        const float turn = Random::Shared().Range(0, 2) == 0 ? 360.0f : -360.0f;
        // Tenths of a second, so a whole turn takes about 2 to 6 seconds and the rings drift out
        // of step with each other.
        const float seconds = static_cast<float>(Random::Shared().Range(20, 60)) * 0.1f;
        Tween::LocalRotate(*ring, {0, turn, 0}, seconds, Turn::Whole).SetEase(Ease::Linear).Forever();
    }
}

// Lifts the tower from -4 to 0.64 while it turns twice. Two whole turns end at the facing they
// began with, so the idle spin can start from zero without a visible jump.
void MapScreen_BaseElement::RaiseTower() {
    if (!TowerObj) return;
    Tween::KillAll(*TowerObj);
    Vec3 place = TowerObj->LocalPosition();
    TowerObj->SetLocalPosition({place.x, -4, place.z});
    Tween::LocalMoveY(*TowerObj, 0.64f, 0.5f).SetEase(Ease::OutSine);
    TowerObj->SetLocalEuler({});
    Tween::LocalRotate(*TowerObj, {0, 720, 0}, 0.5f, Turn::Whole)
        .SetEase(Ease::OutSine)
        .OnComplete(*this, &MapScreen_BaseElement::RotateIdleTower);
}

void MapScreen_BaseElement::RotateIdleTower() {
    if (!TowerObj) return;
    Tween::KillAll(*TowerObj);
    TowerObj->SetLocalEuler({});
    Tween::LocalRotate(*TowerObj, {0, 360, 0}, 4, Turn::Whole).SetEase(Ease::Linear).Forever();
}

void MapScreen_BaseElement::RaiseFlag() {
    if (!Flag) return;
    Flag->SetActive(true);
    Tween::KillAll(*Flag);
    Vec3 place = Flag->LocalPosition();
    Flag->SetLocalPosition({place.x, -1, place.z});
    if (GreenCircle) GreenCircle->SetActive(true);
    // The half-second wait lets ReduceTower sink the tower before the flag comes up in its place.
    Tween::LocalMoveY(*Flag, 1.8f, 0.5f).SetEase(Ease::OutSine).Delay(0.5f);
}

void MapScreen_BaseElement::ReduceTower() {
    if (!TowerObj) return;
    Tween::KillAll(*TowerObj);
    Tween::LocalMoveY(*TowerObj, -4, 0.5f).SetEase(Ease::OutSine);
    // Starts from the present angle, so a tower stopped in mid-spin does not snap: at 90 degrees
    // it turns on to 810, the same facing.
    Tween::LocalRotate(*TowerObj, TowerObj->LocalEuler() + Vec3{0, 720, 0}, 0.5f, Turn::Whole).SetEase(Ease::InSine);
}

// Killing the tweens ends the endless spin too. The rings sink to 0.62, the height from which
// RaiseRings lifts them.
void MapScreen_BaseElement::ReduceRings() {
    for (auto& ring : RingsObjsArray) {
        if (!ring) continue;
        Tween::KillAll(*ring);
        Tween::LocalMoveY(*ring, 0.62f, 0.4f).SetEase(Ease::InSine);
    }
}

// Moves like ReduceTower, but the end of the spin sets off the sound and burst in PlayParticle.
void MapScreen_BaseElement::ReduceTower_Animated() {
    if (!TowerObj) return;
    Tween::KillAll(*TowerObj);
    Tween::LocalMoveY(*TowerObj, -4, 0.5f).SetEase(Ease::OutSine);
    Tween::LocalRotate(*TowerObj, TowerObj->LocalEuler() + Vec3{0, 720, 0}, 0.5f, Turn::Whole)
        .SetEase(Ease::InSine)
        .OnComplete(*this, &MapScreen_BaseElement::PlayParticle);
}

void MapScreen_BaseElement::ReduceRings_Animated() {
    ReduceRings();
}

void MapScreen_BaseElement::RaiseFlag_Animation() {
    if (!Flag) return;
    Flag->SetActive(true);
    Tween::KillAll(*Flag);
    Vec3 place = Flag->LocalPosition();
    Flag->SetLocalPosition({place.x, -1, place.z});
    if (GreenCircle) GreenCircle->SetActive(true);
    // The flag starts one second in, half a second after the tower is down and the burst has
    // played. The camera leaves only when the flag is fully up, at about 1.5 seconds.
    Tween::LocalMoveY(*Flag, 1.8f, 0.5f).SetEase(Ease::OutSine).Delay(1).OnComplete(*this, [] {
        if (MapScreen::instance) MapScreen::instance->MoveCamera();
    });
}

void MapScreen_BaseElement::PlayParticle() {
    if (AudioManager::instance) AudioManager::instance->PlayMapLevelClearSound();
    if (Particles_Manager::instance && GreenCircle) {
        Particles_Manager::instance->Play_SingleConffetiParticle(GreenCircle->Position());
    }
}

void MapScreen_BaseElement::DoKillEverything() {
    if (TowerObj) Tween::KillAll(*TowerObj);
    if (Flag) Tween::KillAll(*Flag);
    for (auto& ring : RingsObjsArray) {
        if (ring) Tween::KillAll(*ring);
    }
}

// Needs LevelThemeNumber to be set first. Theme 2 numbers its seven bases 15 to 21. Theme -1, a
// place before the first world, gives -6 to 0, which count as cleared for a current level of 1 or
// more.
void MapScreen_World::SetTheme(int currentLevel) {
    for (int i = 1; i <= std::ssize(AllBase); ++i) {
        if (!AllBase[i - 1]) continue;
        AllBase[i - 1]->levelNumber = i + 7 * LevelThemeNumber;
        AllBase[i - 1]->SetLevel(currentLevel);
    }
}

void MapScreen_World::ClearLevelEffect(int baseIndex) {
    if (baseIndex < 0 || baseIndex >= std::ssize(AllBase) || !AllBase[baseIndex]) return;
    AllBase[baseIndex]->ReduceTower_Animated();
    AllBase[baseIndex]->ReduceRings_Animated();
    AllBase[baseIndex]->RaiseFlag_Animation();
}

void MapScreen_World::KillEverythingInWorld() {
    for (auto& base : AllBase) {
        if (base) base->DoKillEverything();
    }
}

void MapCamera::Start() {
    if (!instance) instance = this;
    thisCamera = node().Get<Camera>();
}

void MapCamera::Update() {
    const auto touches = Input::Touches();
    // Only the first finger scrolls. A finger that rests or lifts matches neither phase below, so
    // the camera stops where it is.
    if (touches.empty() || touches.front().finger != 0) return;
    const Touch& touch = touches.front();
    const Vec3 point{touch.position.x, touch.position.y, 0};
    if (touch.phase == TouchPhase::Began) {
        MouseDown(point);
    } else if (touch.phase == TouchPhase::Moved) {
        MouseOn(point);
    }
}

// Has a side effect besides finding the point: the background that is hit goes to ChangeMap, which
// sets currentMap and may turn the ring. ApplyBounds later relies on that currentMap. A ray that
// meets no tagged background on layer 10 within 1000 units gives kNoHit.
Vec3 MapCamera::GetColliderWorldPos(Vec3 screenPosition) {
    if (!thisCamera) return kNoHit;
    ray = thisCamera->ScreenRay({screenPosition.x, screenPosition.y});
    hit = Physics3D::Raycast(ray, 1000, LayerBit(10));
    if (hit && hit->collider && hit->collider->node().Tag() == "BackgroundMap") {
        if (MapScreen::instance) MapScreen::instance->ChangeMap(hit->collider->node());
        return hit->point;
    }
    return kNoHit;
}

void MapCamera::MouseDown(Vec3 screenPosition) {
    // Both points start out equal, so the first move is measured from the place where the finger
    // went down.
    CurrentPoint = PrevCurrentPoint = GetColliderWorldPos(screenPosition);
}

void MapCamera::MouseOn(Vec3 screenPosition) {
    PrevCurrentPoint = CurrentPoint;
    CurrentPoint = GetColliderWorldPos(screenPosition);
    // A drag begun on nothing, or that left the worlds, would fling the camera from the no-hit mark.
    if (CurrentPoint == kNoHit || PrevCurrentPoint == kNoHit) return;
    // The camera goes against the finger, as if the map were being pulled: a point that slides
    // from z 10 to 9.9 moves the target 8 units up in z.
    const float dz = (PrevCurrentPoint.z - CurrentPoint.z) * kDragGain;
    targetPosition = node().Position() + Vec3{0, 0, dz};
    const float step = std::min(Time::Delta(), kLongestStep);
    node().SetPosition(SmoothDampStep(node().Position(), targetPosition, velocity, smoothTime, step));
    ApplyBounds();
}

// The worlds' local z runs against the camera's z, hence the changed signs. With a spacing of -56
// and world 0 at -168, low is -(-168 + 56) = 112. World 1 at -224 gives high = 224 - 20 = 204. The
// lower limit applies only on world 0 or before it, the upper one only from currentPartNumber on.
void MapCamera::ApplyBounds() {
    MapScreen* map = MapScreen::instance.Get();
    if (!map || !map->currentMap) return;
    Vec3 place = node().Position();
    float low = 0;
    if (map->currentMap->LevelThemeNumber <= 0) {
        if (Node* first = map->RepositionedObject(0)) {
            const float z0 = first->LocalPosition().z;
            low = -(z0 + std::abs(map->currentMap->myDifferenceInZ));
            place.z = std::clamp(place.z, low, 10000.0f);
        }
    }
    if (map->currentMap->LevelThemeNumber >= map->currentPartNumber) {
        if (Node* next = map->RepositionedObject(map->currentPartNumber + 1)) {
            const float high = std::abs(next->LocalPosition().z) - 20;
            // A low of 0 means that no lower limit was set. The max keeps the upper bound from
            // falling below the lower one, which std::clamp does not allow.
            place.z = std::clamp(place.z, low == 0 ? -10000.0f : low, std::max(high, low));
        }
    }
    node().SetPosition(place);
}

int MapScreen::GetThemeNumber(int level) {
    return prefs::ThemeOf(level);
}

void MapScreen::Start() {
    if (!instance) instance = this;
    if (MapCamera::instance && MapCamera::instance->thisCamera) {
        // Tall screens get a wider view: 1080 by 2340 has a ratio of about 2.17 and gets 70
        // degrees, 1080 by 1920 about 1.78 and gets 60.
        MapCamera::instance->thisCamera->fieldOfView = Screen::Size().y / Screen::Size().x > 1.9f ? 70.0f : 60.0f;
    }
    RepositionedWorldsArray = AllWorldsArray;
    for (int i = 0; i < std::ssize(AllWorldsArray); ++i) {
        if (!AllWorldsArray[i]) continue;
        AllWorldsArray[i]->myNumber = i;
        // The gaps are read from the worlds' first placing, before EnableScreen moves them. Later
        // placing uses these stored values, since a world may then follow a different neighbour.
        AllWorldsArray[i]->myDifferenceInZ =
            i == 0 || !AllWorldsArray[i - 1]
                ? kWorldSpacing
                : AllWorldsArray[i]->node().LocalPosition().z - AllWorldsArray[i - 1]->node().LocalPosition().z;
    }
    node().SetActive(false);
}

// Looks in AllWorldsArray, whose order is fixed, not in the turning ring. Level 15 gives base (15
// - 1) mod 7 = 0, the inverse of the numbering in SetTheme. The result is the circle's position
// now, so the worlds must be placed before it is asked for; a missing piece gives the origin.
Vec3 MapScreen::CirclePosition(int level) const {
    const int n = static_cast<int>(AllWorldsArray.size());
    if (n == 0) return {};
    MapScreen_World* world = AllWorldsArray[prefs::PositiveMod(prefs::WorldOf(level), n)].Get();
    const int base = prefs::PositiveMod(level - 1, 7);
    if (!world || base >= std::ssize(world->AllBase) || !world->AllBase[base] || !world->AllBase[base]->GreenCircle) {
        return {};
    }
    return world->AllBase[base]->GreenCircle->Position();
}

void MapScreen::Renumber() {
    for (int i = 0; i < std::ssize(RepositionedWorldsArray); ++i) {
        if (RepositionedWorldsArray[i]) RepositionedWorldsArray[i]->myNumber = i;
    }
}

void MapScreen::EnableScreen(int level) {
    if (BlinkEffect::instance) BlinkEffect::instance->ActivateBlinkEffect();
    const int n = static_cast<int>(AllWorldsArray.size());
    const int p = prefs::WorldOf(level);
    currentPartNumber = scrollingPartNumber = p;
    const int k = prefs::PositiveMod(p, std::max(n, 1));
    RepositionedWorldsArray.assign(n, nullptr);
    // The level's world takes position 3, with later worlds after it and three earlier ones
    // before. With n = 6 and p = 7, k is 1: positions 3 to 5 get worlds 1, 2, 3 as themes 7, 8, 9,
    // and positions 0 to 2 get worlds 4, 5, 0 as themes 4, 5, 6.
    for (int position = 3; position < n; ++position) {
        RepositionedWorldsArray[position] = AllWorldsArray[(k + position - 3) % n];
        if (RepositionedWorldsArray[position]) RepositionedWorldsArray[position]->LevelThemeNumber = p + position - 3;
    }
    for (int position = 0; position < std::min(3, n); ++position) {
        RepositionedWorldsArray[position] = AllWorldsArray[(k + n - 3 + position) % n];
        if (RepositionedWorldsArray[position]) RepositionedWorldsArray[position]->LevelThemeNumber = p - 3 + position;
    }
    // The ring is laid out afresh, so the numbers and the last touch must be too.
    Renumber();
    prevTouchBG = nullptr;
    currentMap = nullptr;
    // Goes in order because each place is counted from the one before. With gaps of -56, the
    // level's world at position 3 lands at -168.
    for (int position = 0; position < n; ++position) {
        MapScreen_World* world = RepositionedWorldsArray[position].Get();
        if (!world) continue;
        Vec3 place = world->node().LocalPosition();
        place.z = position == 0 || !RepositionedWorldsArray[position - 1]
                      ? 0
                      : RepositionedWorldsArray[position - 1]->node().LocalPosition().z + world->myDifferenceInZ;
        world->node().SetLocalPosition(place);
    }
    for (auto& world : RepositionedWorldsArray) {
        if (world) world->SetTheme(level);
    }
    node().SetActive(true);
    if (MapCamera::instance) {
        const Vec3 circle = CirclePosition(level);
        MapCamera::instance->node().SetPosition({kMapX, kCameraHeight, circle.z - kCameraBehind});
        // Speed left from an earlier drag would otherwise carry into the first move.
        MapCamera::instance->velocity = {};
    }
    if (MapScreen_HomeBtnObj) MapScreen_HomeBtnObj->SetActive(false);
    if (MapScreen_MainMenuObj) MapScreen_MainMenuObj->SetActive(false);
    const VariantFlags& flags = Flags();
    if (flags.isV112_MapScreen_HomeBtn || flags.isV112_MapScreen_WorldOver_CloundAnimation) {
        if (MapScreen_HomeBtnObj) MapScreen_HomeBtnObj->SetActive(true);
    } else if (flags.isV112_MapScreen_AsMainMenu && MapScreen_MainMenuObj) {
        if (Menu::instance) Menu::instance->EnableObj(false);
        // From here on Menu::instance is the menu below the map, which is why the former one is
        // switched off first.
        if (auto* menu = MapScreen_MainMenuObj->GetBelow<Menu>(Search::All)) Menu::instance = menu;
        const bool cleared = FireBallGameManager::instance && FireBallGameManager::instance->isLevelCleared;
        // After a cleared level the menu stays hidden until the camera has moved on and EnableMenu
        // shows it.
        MapScreen_MainMenuObj->SetActive(!cleared);
    }
    if (CurrentLevelText) CurrentLevelText->SetText(Localized("LEVEL") + " " + std::to_string(prefs::CurrentLevel()));
    if (CameraManager::instance) CameraManager::instance->node().SetActive(false);
    if (DefaultLight) DefaultLight->SetEnabled(false);
    if (MapLight) MapLight->SetEnabled(true);
    CallAfter("ChangeFogColor", 0.05f, [this] { ChangeFogColor(); });
    SetCloud();
    // SetCloud has just put the cloud at the current theme. RemoveCloud puts it back at the
    // previous one and slides it over, once for each theme change.
    if (isThemeChanged) {
        RemoveCloud();
        isThemeChanged = false;
    }
    ActivateCurrentLevelParticle();
}

void MapScreen::ChangeFogColor() {
    Camera* camera = CameraManager::instance ? CameraManager::instance->GameCamera() : nullptr;
    if (camera && camera->fog) {
        // The old colour must be saved before it is overwritten, as DeactivateMapScreen restores
        // it from here.
        prevFogColor = camera->fog->color;
        camera->fog->color = MapFogColor;
    }
}

void MapScreen::ActivateLevelClearEffect(int level) {
    if (CurrentLevelParticleObj) CurrentLevelParticleObj->SetActive(false);
    // Kept in a field because both the delayed effect and, later, MoveCamera need the level.
    levelNumberOnEffect = level;
    CallAfter("DelayLevelClearEffect", 1, [this] { DelayLevelClearEffect(); });
}

void MapScreen::DelayLevelClearEffect() {
    const int n = static_cast<int>(AllWorldsArray.size());
    if (n == 0) return;
    const int level = levelNumberOnEffect;
    if (MapScreen_World* world = AllWorldsArray[prefs::PositiveMod(prefs::WorldOf(level), n)].Get()) {
        world->ClearLevelEffect(prefs::PositiveMod(level - 1, 7));
    }
}

void MapScreen::MoveCamera() {
    if (!MapCamera::instance) return;
    // The next level may lie in the next world: after level 7 the camera goes to base 0, that of
    // level 8.
    const Vec3 circle = CirclePosition(levelNumberOnEffect + 1);
    Tween::Move(MapCamera::instance->node(), {kMapX, kCameraHeight, circle.z - kCameraBehind}, 1)
        .SetEase(Ease::InOutSine)
        .OnComplete(*this, &MapScreen::EnableMenu);
}

void MapScreen::EnableMenu() {
    if (!Flags().isV112_MapScreen_AsMainMenu) return;
    if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(true);
    if (Menu::instance) Menu::instance->EnableObj(true);
    ActivateCurrentLevelParticle();
}

void MapScreen::ActivateCurrentLevelParticle() {
    if (!CurrentLevelParticleObj) return;
    CurrentLevelParticleObj->SetPosition(CirclePosition(prefs::CurrentLevel()) - Vec3{0, 0.05f, 0});
    CurrentLevelParticleObj->SetActive(true);
}

float MapScreen::CloudZ(int theme) const {
    const int n = static_cast<int>(AllWorldsArray.size());
    if (n == 0 || !AllWorldsArray[prefs::PositiveMod(theme, n)]) return 0;
    const MapScreen_World& world = *AllWorldsArray[prefs::PositiveMod(theme, n)];
    return world.node().LocalPosition().z - (world.themeName == "DesertTheme" ? 27.0f : 20.0f);
}

void MapScreen::SetCloud() {
    if (!CloudObj || !FireBallGameManager::instance) return;
    Vec3 place = CloudObj->LocalPosition();
    place.z = CloudZ(FireBallGameManager::instance->currentTheme);
    CloudObj->SetLocalPosition(place);
}

void MapScreen::RemoveCloud() {
    if (!CloudObj || !FireBallGameManager::instance) return;
    Vec3 place = CloudObj->LocalPosition();
    place.z = CloudZ(FireBallGameManager::instance->prevTheme);
    CloudObj->SetLocalPosition(place);
    Tween::LocalMoveZ(*CloudObj, CloudZ(FireBallGameManager::instance->currentTheme), 1)
        .SetEase(Ease::InOutSine)
        .Delay(1);
    // Moves the upper scroll limit on by one world, since ApplyBounds looks up currentPartNumber +
    // 1.
    ++currentPartNumber;
}

void MapScreen::DeactivateMapScreen() {
    // The towers and rings spin without end, so they have to be stopped here.
    for (auto& world : AllWorldsArray) {
        if (world) world->KillEverythingInWorld();
    }
    if (CameraManager::instance) CameraManager::instance->node().SetActive(true);
    if (MapScreen_HomeBtnObj) MapScreen_HomeBtnObj->SetActive(false);
    if (MapScreen_MainMenuObj) MapScreen_MainMenuObj->SetActive(false);
    node().SetActive(false);
    Camera* camera = CameraManager::instance ? CameraManager::instance->GameCamera() : nullptr;
    // While the call is still pending, the fog has not been changed and prevFogColor holds no
    // colour from this opening, so there is nothing to restore.
    if (camera && camera->fog && !IsCallPending("ChangeFogColor")) camera->fog->color = prevFogColor;
    CancelCall("ChangeFogColor");
    if (MapLight) MapLight->SetEnabled(false);
    if (DefaultLight) DefaultLight->SetEnabled(true);
}

void MapScreen::BackBtnClick() {
    if (HUD_Manager::instance) HUD_Manager::instance->EnableScreen(true);
    DeactivateMapScreen();
    if (Menu::instance) Menu::instance->EnableObj(true);
}

// Searches by theme number, not by place in the ring, and gives null when the ring does not hold
// that world at present.
Node* MapScreen::RepositionedObject(int worldNumber) const {
    for (const auto& world : RepositionedWorldsArray) {
        if (world && world->LevelThemeNumber == worldNumber) return &world->node();
    }
    return nullptr;
}

void MapScreen::PlaceAfter(int position) {
    MapScreen_World* world = RepositionedWorldsArray[position].Get();
    MapScreen_World* before = position > 0 ? RepositionedWorldsArray[position - 1].Get() : nullptr;
    if (!world || !before) return;
    Vec3 place = world->node().LocalPosition();
    place.z = before->node().LocalPosition().z + world->myDifferenceInZ;
    world->node().SetLocalPosition(place);
}

// Turns the ring by one place when the finger reaches another world's background, which keeps
// worlds on both sides of it. The first touch after EnableScreen is only remembered, and a touch
// on the same background changes nothing.
void MapScreen::ChangeMap(Node& background) {
    auto* touched = background.Parent() ? background.Parent()->Get<MapScreen_World>() : nullptr;
    if (!touched) return;
    currentMap = touched;
    if (!prevTouchBG) prevTouchBG = background;
    if (prevTouchBG == &background) return;
    auto* prev = prevTouchBG->Parent() ? prevTouchBG->Parent()->Get<MapScreen_World>() : nullptr;
    const int n = static_cast<int>(RepositionedWorldsArray.size());
    if (prev && n > 1) {
        const int level = prefs::CurrentLevel();
        if (prev->myNumber < currentMap->myNumber) {
            // Moving on, the first world becomes the last: themes 4 to 9 become 5 to 10, the
            // object of theme 4 returning as 10. The step of 6 is the ring's size, so an object
            // keeps its place in AllWorldsArray modulo six.
            std::rotate(RepositionedWorldsArray.begin(), RepositionedWorldsArray.begin() + 1,
                        RepositionedWorldsArray.end());
            Renumber();
            PlaceAfter(n - 1);
            if (MapScreen_World* last = RepositionedWorldsArray[n - 1].Get()) {
                last->LevelThemeNumber += 6;
                last->SetTheme(level);
            }
        } else {
            std::rotate(RepositionedWorldsArray.rbegin(), RepositionedWorldsArray.rbegin() + 1,
                        RepositionedWorldsArray.rend());
            Renumber();
            MapScreen_World* first = RepositionedWorldsArray[0].Get();
            MapScreen_World* second = RepositionedWorldsArray[1].Get();
            if (first && second) {
                Vec3 place = first->node().LocalPosition();
                // The reverse of PlaceAfter: the gap belongs to the later world, so it is taken
                // off the second one's z. Theme 9 comes back as 3.
                place.z = second->node().LocalPosition().z - second->myDifferenceInZ;
                first->node().SetLocalPosition(place);
                first->LevelThemeNumber -= 6;
                first->SetTheme(level);
            }
        }
    }
    prevTouchBG = background;
}

}  // namespace cannon_tower
