#pragma once

#include <set>

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/audio/audio_source.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/GameFramework/game.h"
#include "framework/VornPool/pool.h"
#include "games/ball_snake/play/snake.h"

namespace Coilrun {

/// The base of every spawned object: it goes back to its pool below the window and when a load ends.
class SpawnItem : public VornPool::PoolInstance, public GameFramework::IGameBehaviour {
public:
    void NotifyLoadGame() override {}
    void NotifyLoadGameEnd() override { DestroyPoolInstance(); }
    void NotifyGameStart() override {}
    void NotifyGameOver() override {}
    /// The height of its top above its position.
    virtual float Extent() const { return 0; }
    float Top() const { return node().Position().y + Extent(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FixedUpdate() override;
};

/// A numbered block; each hit takes one off, and at 0 it bursts.
class Block : public SpawnItem {
public:
    Ref<WorldText> valueTextComponent;
    Ref<SpriteRenderer> colorImage;
    Ref<BoxCollider2D> boxCollider;
    Ref<Animator> animator;

    int Value() const { return value; }
    void SetValue(int newValue);
    float Extent() const override { return boxCollider ? boxCollider->Size().y / 2 : 0; }

    void Hit();
    void Kill();

protected:
    void OnDestroy_Pool() override;

private:
    void Refresh();

    int value = 0;
};

/// The colours of the blocks by value, from red to cyan.
class BlockColorManager : public Component {
public:
    float a = 1;
    float hBegin = 0;
    float hEnd = 180;
    float s = 210;
    float b = 210;
    int blockValueBegin = 1;
    int blockValueEnd = 50;

    static inline Ref<BlockColorManager> instance;
    static BlockColorManager* Instance() { return instance.Get(); }

    int BlockValueBegin() const { return blockValueBegin; }
    int BlockValueEnd() const { return blockValueEnd; }
    Color GetBlockColor(int value) const;

private:
    void Awake() override;
    void OnDestroy() override;
};

/// A pick-up worth some balls.
class BallItem : public SpawnItem {
public:
    Ref<WorldText> valueTextComponent;
    Ref<Node> top;

    int Value() const { return value; }
    void SetValue(int newValue);
    float Extent() const override { return top ? top->LocalPosition().y : 0; }
    void Hit() { DestroyPoolInstance(); }

private:
    int value = 0;
};

/// A wall between two columns.
class Bar : public SpawnItem {
public:
    Ref<SpriteRenderer> imageFramlet;
    Ref<BoxCollider2D> boxCollider;

    float Height() const { return height; }
    void SetHeight(float value);
    float Width() const { return width; }
    void SetWidth(float value);
    float Extent() const override { return height / 2; }
    int ResizeCount() const { return resizeCount; }

private:
    void Resize();

    float height = 2.1f;
    float width = 0.16f;
    int resizeCount = 0;
};

/// A short burst where a ball was lost.
class BallFx : public VornPool::PoolInstance {
public:
    Ref<ParticleSystem> particleSystemComponent;

private:
    void Awake() override;
    void LateUpdate() override;
};

/// A burst where a block was.
class BlockFx : public VornPool::PoolInstance {
public:
    Ref<ParticleSystem> particleSystemComponent;

private:
    void LateUpdate() override;
};

/// A pool of one kind that puts what it hands out under a root.
template <class T, class Self>
class Factory : public VornPool::Pool<T> {
public:
    Ref<Node> root;

    static inline Ref<Self> instance;
    static Self* Instance() { return instance.Get(); }

    T& Create() {
        T& made = this->CreatePoolInstance();
        if (root) made.node().SetParent(root.Get(), Keep::Local);
        return made;
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

class BallFactory final : public Factory<Ball, BallFactory> {
public:
    Ball& CreateBall() { return Create(); }
};
class BallItemFactory final : public Factory<BallItem, BallItemFactory> {
public:
    BallItem& CreateBallItem() { return Create(); }
};
class BlockFactory final : public Factory<Block, BlockFactory> {
public:
    Block& CreateBlock() { return Create(); }
};
class BarFactory final : public Factory<Bar, BarFactory> {
public:
    Bar& CreateBar() { return Create(); }
};
class BallFxFactory final : public Factory<BallFx, BallFxFactory> {
public:
    BallFx& CreateBallFx() { return Create(); }
};
class BlockFxFactory final : public Factory<BlockFx, BlockFxFactory> {
public:
    BlockFx& CreateBlockFx() { return Create(); }
};

/// Follows the head up and down, from the height it had above it at the first load.
class CameraFollowController : public GameFramework::GameBehaviour {
public:
    float smoothTime = 0.5f;

    float Offset() const { return offset; }
    Vec3 InitialPosition() const { return initialPosition; }

protected:
    void OnLoadGame() override;

private:
    void LateUpdate() override;

    float currentVelocity = 0;
    float offset = 0;
    Vec3 initialPosition;
};

/// Keeps the same width of the world in view on any screen.
class CameraAdaptSizeToKeepSameWidth : public Component {
public:
    Ref<Camera> cameraComponent;
    float width = 10.8f;

private:
    void LateUpdate() override;
};

/// The scene's sounds: repeatable effects with three voices each, single effects and music.
class SoundSnake : public Component {
public:
    int MAXFXLOOP = 3;
    std::vector<Ref<Node>> SoundFXMulty;
    std::vector<Ref<Node>> SoundFXLoop;
    std::vector<Ref<AudioSource>> SourceFXLoop;
    std::vector<Ref<Node>> SoundFXSingle;
    std::vector<Ref<AudioSource>> SourceSFX;
    std::vector<Ref<Node>> SoundBG;
    bool SoundMusic = true;
    bool SoundSfx = true;

    static inline Ref<SoundSnake> Instance;

    void PlaySoundFXLoop(int index);
    void PlaySoundFX(int index);
    void PlaySoundFXdelay(int index, float delay) { StartRoutine(PlayDelayed(index, delay)); }
    void PlaySoundFXDelayTime(int index, float delay) { PlaySoundFXdelay(index, delay); }
    void PlaySoundBG(int index);
    void SoundBGStop(int index);
    void SoundBGALLStop();

private:
    void Awake() override { Instance = this; }
    void Start() override;
    Routine PlayDelayed(int index, float delay);
    static AudioSource* SourceOf(const Ref<Node>& node);
};

}  // namespace Coilrun
