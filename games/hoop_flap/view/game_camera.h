#pragma once

#include <array>
#include <deque>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "games/hoop_flap/bus/neuron.h"

namespace hoop_flap {

/// Follows the ball at a lead, glides to a stop after a game over, keeps the field above the banner, mirrors the
/// picture for mirrored challenges, shakes, and places the floor and the ceiling.
class GameCamera final : public Singleton<GameCamera> {
public:
    static constexpr float BALL_OFFSET = 3.5f;
    static constexpr float DECELERATION = 2;          // units per second squared
    static constexpr float kWideAspect = 1.7777778f;  // 16:9
    static constexpr float kFieldHeight = 14.5f;
    static constexpr float kNarrowFieldHeight = 9;
    static constexpr float kBannerDp = 50;

    Ref<Camera> thisCamera;
    float bound = 0;
    std::deque<float> lastVelocities;
    float finalVelocity = 0;
    Ref<Node> ground;
    Ref<Node> ceiling;
    float orthoSize = 10;
    float offset = 0;
    bool flippedHorizontally = false;
    bool flippedVertically = false;
    float amplitude = 0;
    float frequency = 0;
    float fadeSpeed = 0;

    float GetUpperBound() const { return node().Position().x + bound; }
    float GetLowerBound() const { return node().Position().x - bound; }
    Camera* GetCamera() const { return thisCamera.Get(); }
    void Shake(float shakeAmplitude, float shakeFrequency, float shakeFadeSpeed);
    /// Fits the view above a banner of that many pixels.
    void SyncBanner(float height);
    void SetOrthographicSize(float size);

    void FlipHorizontally();
    void FlipVertically();
    void FlipBoth();
    void ResetFlip();

    void OnNewGame(Challenge* challenge) override;
    void OnGameOver(GameOverType type) override;
    void OnContinue() override;

protected:
    void Awake() override;
    void Start() override;

private:
    void LateUpdate() override;
    void PlaceVertically();
    void PlaceField();

    float lastX = 0;
    float fieldHeight = kFieldHeight;
};

/// Recycles two rows of background tiles around the camera, in both directions.
class BackgroundScroller final : public Singleton<BackgroundScroller> {
public:
    static constexpr float BOUND = 16;
    static constexpr float HALF_BOUND = 8;
    /// Where a new game lays the two tiles of each row, the lower row half a tile on from the upper.
    static constexpr std::array<Vec2, 2> kUpperStart{Vec2{-HALF_BOUND, HALF_BOUND}, Vec2{HALF_BOUND, HALF_BOUND}};
    static constexpr std::array<Vec2, 2> kLowerStart{Vec2{0, -HALF_BOUND}, Vec2{BOUND, -HALF_BOUND}};

    std::vector<Ref<SpriteRenderer>> upperRow;
    std::vector<Ref<SpriteRenderer>> lowerRow;
    std::deque<Ref<SpriteRenderer>> upper;
    std::deque<Ref<SpriteRenderer>> lower;

    void OnNewGame(Challenge* challenge) override;

protected:
    void Awake() override;

private:
    void LateUpdate() override;
    void LayOut();
    void Recycle(std::deque<Ref<SpriteRenderer>>& row, float y, float cameraX);
};

/// Fades its sprite out after the return to the menu.
class FadingSprite final : public Neuron {
public:
    static constexpr float FADE_SPEED = 1;  // alpha per second

    FadingSprite() { ListenAs<FadingSprite>(); }
    FadingSprite(const FadingSprite& original) : Neuron(original) { ListenAs<FadingSprite>(); }

    Ref<SpriteRenderer> spriteRenderer;

    void OnNewGame(Challenge* challenge) override;
    void OnBackToMenu() override { SetEnabled(true); }

protected:
    void Awake() override;

private:
    void Update() override;
};

/// The field as a new game finds it (sky, clouds, floor, ceiling, the ball and its first hoop), drawn over the play
/// while the menu is up. The menu so shows the same picture before the first game and after any other, whatever that
/// game left behind and however it turned or pixelated the view. As the menu slides in, the empty sky first covers
/// the old field between the floor and the ceiling, and then the clouds, the hoop and the ball fade in; it goes at the
/// next game, which lays out exactly this picture. It sits on a camera of its own, which draws nothing else, after the
/// game's cameras and in the game camera's size and height.
class MenuStage final : public Component {
public:
    static constexpr int kLayer = 7;

    /// Its renderers are all that the stage draws.
    Ref<Node> picture;
    /// Fills the view from its top to its bottom in the sky's colours.
    Ref<SpriteRenderer> sky;

    /// How much of the stage shows, from 0 to 1.
    float Shown() const;

    /// A renderer of the picture, its own alpha, and whether it is the sky, which covers the old field first.
    struct Part {
        Ref<SpriteRenderer> sprite;
        float alpha = 1;
        bool cover = false;
    };

private:
    void Start() override;
    void LateUpdate() override;

    Ref<Camera> camera;
    std::vector<Part> parts;
};

/// Shows the picture in large square cells in the challenges that ask for it. The game camera then draws into a
/// texture, which a camera of its own shows through `material`.
class Pixelization final : public Singleton<Pixelization> {
public:
    static constexpr int kCellsAcross = 90;
    static constexpr int kLayer = 6;

    std::shared_ptr<Material> material;
    Ref<Camera> screenCamera;
    Ref<SpriteRenderer> screen;

    void OnNewGame(Challenge* challenge) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Texture> picture;
};

}  // namespace hoop_flap
