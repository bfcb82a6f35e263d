/*
 * Moves and shapes the game camera and the views built around it. Game events set the camera's
 * flips, field height and coasting speed; its late update then follows the ball, glides after a
 * game over and fades a shake. The background rows read the camera's x to recycle their tiles, the
 * menu stage copies its size and banner offset, and the pixelization sends its drawing into a
 * texture. All three reach it through GameCamera and allow for its absence.
 */
#include "games/hoop_flap/view/game_camera.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/render/texture.h"
#include "games/hoop_flap/challenges/challenge.h"
#include "games/hoop_flap/pages/challenge_pages.h"
#include "games/hoop_flap/pages/menu_pages.h"
#include "games/hoop_flap/play/app.h"
#include "games/hoop_flap/play/varuv.h"

namespace hoop_flap {
namespace {

constexpr size_t kVelocitySamples = 10;
constexpr float kShakeEnd = 0.001f;
constexpr float kShakeX = 1.52664f;
constexpr float kShakeY = 1.79246f;

// How much of the menu's reveal goes to washing the old field out under the empty sky, before the new field's
// clouds, hoop and ball come in: the two fields never show through each other.
constexpr float kCoverShare = 0.6f;

// The floor and the ceiling stand where the game's own do, so they show whole from the start and do not blink.
void CollectSprites(Node& node, std::vector<MenuStage::Part>& into) {
    if (node.Name() == "Ground" || node.Name() == "Ceiling") return;
    if (SpriteRenderer* sprite = node.Get<SpriteRenderer>()) {
        // The alpha is stored now because the stage overwrites it while fading; the stored value
        // stays the full strength to scale from.
        into.push_back({sprite, sprite->Alpha(), node.Name() == "Sky"});
    }
    for (Node* child : node.Children()) CollectSprites(*child, into);
}

}  // namespace

void GameCamera::Awake() {
    Singleton::Awake();
    thisCamera = node().Need<Camera>();
    // Half the view's width in world units, from the camera's centre to the right edge, at the
    // size it has on waking.
    bound = std::abs(thisCamera->ViewportToWorld({1, 1, 10}).x - node().Position().x);
}

void GameCamera::Start() {
    SyncBanner(Screen::Dpi() * kBannerDp / 160);
}

void GameCamera::SyncBanner(float height) {
    const float screenHeight = static_cast<float>(Screen::Height());
    if (height > 0) {
        // The banner must be lower than the screen, or the divisor reaches zero. With 120 of 1920
        // pixels covered, 1920 * 9.7 / 1800 gives about 10.35.
        orthoSize = screenHeight * 9.7f / (screenHeight - height);
        // Twice the size over the screen height is world units per pixel, so this is half the
        // banner's height in world units: 60 pixels at size 10 on 1920 give -0.625. Lowering the
        // camera lifts the picture.
        offset = -(height / 2) * (2 * thisCamera->size / screenHeight);
    } else {
        orthoSize = 10;
        offset = 0;
    }
    SetOrthographicSize(orthoSize);
    PlaceVertically();
}

void GameCamera::SetOrthographicSize(float size) {
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    // A taller screen would lose width at a fixed size, and the square root gives part of it back.
    // At 2400 by 1080 the ratio is 2.222, so size 10 becomes about 11.18.
    thisCamera->size = ratio > kWideAspect ? size * std::sqrt(ratio / kWideAspect) : size;
}

void GameCamera::PlaceVertically() {
    const Vec3 at = node().Position();
    // A vertical flip turns the picture upside down, so the offset changes sign to keep the field
    // clear of the same screen edge.
    node().SetPosition({at.x, flippedVertically ? -offset : offset, at.z});
    PlaceField();
}

// The floor and the ceiling ride with the camera sideways but stay put in height, wherever the banner moved it.
void GameCamera::PlaceField() {
    const float cameraY = node().Position().y;
    // Local heights count from the camera: with it at -0.625 and a field height of 14.5, the floor
    // goes to -13.875 and so stands at -14.5 in the world.
    if (ground) ground->SetLocalPosition({0, -fieldHeight - cameraY, ground->LocalPosition().z});
    if (ceiling) ceiling->SetLocalPosition({0, fieldHeight - cameraY, ceiling->LocalPosition().z});
}

void GameCamera::FlipHorizontally() {
    flippedHorizontally = !flippedHorizontally;
    thisCamera->flipX = !thisCamera->flipX;
}

void GameCamera::FlipVertically() {
    flippedVertically = !flippedVertically;
    PlaceVertically();
    thisCamera->flipY = !thisCamera->flipY;
}

void GameCamera::FlipBoth() {
    flippedHorizontally = !flippedHorizontally;
    flippedVertically = !flippedVertically;
    PlaceVertically();
    thisCamera->flipX = !thisCamera->flipX;
    thisCamera->flipY = !thisCamera->flipY;
}

void GameCamera::ResetFlip() {
    if (flippedHorizontally && flippedVertically) {
        FlipBoth();
    } else if (flippedHorizontally) {
        FlipHorizontally();
    } else if (flippedVertically) {
        FlipVertically();
    }
}

void GameCamera::OnNewGame(Challenge* challenge) {
    const Vec3 at = node().Position();
    node().SetPosition({0, at.y, at.z});
    lastX = 0;

    // The endless game is never mirrored; a challenge follows its own mode, turned about for the mirrored variant.
    using Mode = Challenge::MirrorMode;
    bool wantH = false;
    bool wantV = false;
    if (challenge) {
        const bool mirrored = ChallengesPage::i() && ChallengesPage::i()->IsMirror();
        const Mode mode = challenge->mirror;
        // The inequality is an exclusive or: the mirrored variant unturns a horizontal challenge,
        // flips a plain one, and leaves one with both flips just the vertical.
        wantH = (mode == Mode::Horizontal || mode == Mode::Both) != mirrored;
        wantV = mode == Mode::Vertical || mode == Mode::Both;
    }
    // The flip methods toggle, so they may run just where the wanted state differs from the
    // present one.
    const bool flipH = wantH != flippedHorizontally;
    const bool flipV = wantV != flippedVertically;
    if (flipH && flipV) {
        FlipBoth();
    } else if (flipH) {
        FlipHorizontally();
    } else if (flipV) {
        FlipVertically();
    }

    fieldHeight = challenge && challenge->narrow ? kNarrowFieldHeight : kFieldHeight;
    // Needed even after a flip has placed the field, because that used the previous field height.
    PlaceField();
}

void GameCamera::OnGameOver(GameOverType /*type*/) {
    finalVelocity = 0;
    if (!lastVelocities.empty()) {
        // Averaging up to ten samples evens out single frames. Samples of 4 and 6 give 5, which a
        // deceleration of 2 brings to rest in 2.5 seconds. Without samples the camera stays put.
        for (const float velocity : lastVelocities) finalVelocity += velocity;
        finalVelocity /= static_cast<float>(lastVelocities.size());
    }
    lastVelocities.clear();
}

void GameCamera::OnContinue() {
    const Vec3 at = node().Position();
    const float x = Varuv::i() ? Varuv::i()->GetPosition() + BALL_OFFSET : at.x;
    node().SetPosition({x, at.y, at.z});
    // Moved along with the camera, so that the jump does not count as speed in the next sample.
    lastX = x;
}

void GameCamera::Shake(float shakeAmplitude, float shakeFrequency, float shakeFadeSpeed) {
    amplitude = shakeAmplitude;
    frequency = shakeFrequency;
    fadeSpeed = shakeFadeSpeed;
}

void GameCamera::LateUpdate() {
    const float dt = Time::Delta();
    Vec3 at = node().Position();
    const App::State state = App::GetState();
    if (state == App::State::Playing && Varuv::i()) {
        at.x = Varuv::i()->GetPosition() + BALL_OFFSET;
        // A frame of no time tells nothing of the speed.
        if (dt > 0) {
            lastVelocities.push_back((at.x - lastX) / dt);
            if (lastVelocities.size() > kVelocitySamples) lastVelocities.pop_front();
        }
        node().SetPosition(at);
    } else if (state == App::State::GameOver) {
        finalVelocity = std::max(0.0f, finalVelocity - DECELERATION * dt);
        at.x += finalVelocity * dt;
        node().SetPosition(at);
    }
    lastX = at.x;

    if (amplitude > kShakeEnd) {
        amplitude -= dt * fadeSpeed;
        // The zero makes the assignment below write an empty offset once before this block is
        // skipped; a remainder such as 0.0005 would otherwise leave the view off centre.
        if (amplitude < kShakeEnd) amplitude = 0;
        const float t = Time::Now();
        thisCamera->viewportOffset = amplitude > 0 ? Vec2{amplitude * std::cos(t * kShakeX * frequency),
                                                          amplitude * std::sin(t * kShakeY * frequency)}
                                                   : Vec2{};
    }
}

void BackgroundScroller::Awake() {
    Singleton::Awake();
    LayOut();
}

void BackgroundScroller::OnNewGame(Challenge* /*challenge*/) {
    LayOut();
}

void BackgroundScroller::LayOut() {
    const float z = node().Position().z;
    upper.clear();
    lower.clear();
    for (size_t tile = 0; tile < upperRow.size() && tile < 2; ++tile) {
        if (!upperRow[tile]) continue;
        upperRow[tile]->node().SetPosition(WithZ(kUpperStart[tile], z));
        upper.push_back(upperRow[tile]);
    }
    for (size_t tile = 0; tile < lowerRow.size() && tile < 2; ++tile) {
        if (!lowerRow[tile]) continue;
        lowerRow[tile]->node().SetPosition(WithZ(kLowerStart[tile], z));
        lower.push_back(lowerRow[tile]);
    }
}

// The front is the leftmost tile and the back the rightmost, and each move keeps that order. With
// tiles at -8 and 8 and the camera at 8.5, the front is 16.5 behind and goes to 24.
void BackgroundScroller::Recycle(std::deque<Ref<SpriteRenderer>>& row, float y, float cameraX) {
    if (row.size() < 2 || !row.front() || !row.back()) return;
    const float z = node().Position().z;
    if (cameraX - row.front()->node().Position().x > BOUND) {
        row.front()->node().SetPosition({row.back()->node().Position().x + BOUND, y, z});
        row.push_back(row.front());
        row.pop_front();
    }
    if (row.back()->node().Position().x - cameraX > BOUND) {
        row.back()->node().SetPosition({row.front()->node().Position().x - BOUND, y, z});
        row.push_front(row.back());
        row.pop_back();
    }
}

void BackgroundScroller::LateUpdate() {
    const Camera* camera = GameCamera::i() ? GameCamera::i()->GetCamera() : nullptr;
    if (!camera) return;
    const float x = camera->node().Position().x;
    Recycle(upper, HALF_BOUND, x);
    Recycle(lower, -HALF_BOUND, x);
}

void FadingSprite::Awake() {
    Neuron::Awake();
    spriteRenderer = node().Get<SpriteRenderer>();
    SetEnabled(false);
}

void FadingSprite::OnNewGame(Challenge* /*challenge*/) {
    SetEnabled(false);
    if (spriteRenderer) spriteRenderer->SetAlpha(1);
}

void FadingSprite::Update() {
    if (!spriteRenderer) return;
    const float alpha = spriteRenderer->Alpha() - FADE_SPEED * Time::Delta();
    spriteRenderer->SetAlpha(std::max(alpha, 0.0f));
    // Tests the unclamped value, so the component switches itself off in the frame that passes
    // zero.
    if (alpha < 0) SetEnabled(false);
}

void MenuStage::Start() {
    camera = node().Get<Camera>();
    if (picture) CollectSprites(*picture, parts);
}

// The slide runs from kSlideFrom down to 0, so halfway gives 0.5. A visible menu without a framlet
// counts as fully shown.
float MenuStage::Shown() const {
    const MenuPage* menu = MenuPage::i();
    if (!menu || !menu->IsVisible()) return 0;
    if (!menu->framlet) return 1;
    // In step with the menu's slide, which covers most of its way in a fifth of a second.
    return std::clamp(1 - menu->framlet->AnchoredPosition().x / MenuPage::kSlideFrom, 0.0f, 1.0f);
}

void MenuStage::LateUpdate() {
    const GameCamera* game = GameCamera::i();
    const float shown = game && game->GetCamera() ? Shown() : 0;
    if (!camera) return;
    camera->SetEnabled(shown > 0);
    if (shown <= 0) return;
    // As the game camera stands at a new game, unturned.
    camera->size = game->GetCamera()->size;
    node().SetPosition({0, game->offset, node().Position().z});
    if (sky) {
        sky->size = camera->HalfExtent() * 2.0f;
        sky->node().SetPosition({0, game->offset, sky->node().Position().z});
    }
    // At 0.3 shown the sky has half its strength and the rest none; at 0.6 the sky is complete; at
    // 0.8 the rest has half.
    const float cover = std::min(shown / kCoverShare, 1.0f);
    const float field = std::clamp((shown - kCoverShare) / (1 - kCoverShare), 0.0f, 1.0f);
    for (const Part& part : parts) {
        if (part.sprite) part.sprite->SetAlpha(part.alpha * (part.cover ? cover : field));
    }
}

void Pixelization::OnNewGame(Challenge* challenge) {
    SetEnabled(challenge && challenge->pixel);
}

void Pixelization::OnEnable() {
    Camera* camera = GameCamera::i() ? GameCamera::i()->GetCamera() : nullptr;
    if (!camera || !screenCamera || !screen) return;
    picture = Texture::Target(1);
    camera->target = picture;
    screen->sprite = Sprite::FromTexture(picture);
    if (material) {
        material->Set("_Cells", static_cast<float>(kCellsAcross));
        // Height over width: at 1080 by 1920 it is 1.778, which makes 90 square cells across come
        // to 160 down.
        material->Set("_Aspect", static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width()));
        screen->SetMaterial(material);
    }
    const Vec2 half = screenCamera->HalfExtent();
    screen->size = half * 2.0f;
    screenCamera->SetEnabled(true);
    screen->SetEnabled(true);
}

void Pixelization::OnDisable() {
    // The camera lets go of the texture before this component drops its own reference.
    if (Camera* camera = GameCamera::i() ? GameCamera::i()->GetCamera() : nullptr) camera->target = nullptr;
    if (screenCamera) screenCamera->SetEnabled(false);
    if (screen) screen->SetEnabled(false);
    picture = nullptr;
}

}  // namespace hoop_flap
