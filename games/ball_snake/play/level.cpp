/*
 * Runs the pooled objects of a level, their colours and bursts, and the camera and sounds around
 * them. A factory takes its singleton slot, wakes its pool and hands out objects, which go back
 * through DestroyPoolInstance when they are used up, fall below the spawner's bottom or finish
 * their particles. A block's value drives both its number and its face colour, and its hit
 * animation takes its pace from the movement manager. The camera follows the head in LateUpdate.
 */
#include "games/ball_snake/play/level.h"

#include "engine/core/screen.h"
#include "framework/GameFramework/singleton.h"
#include "games/ball_snake/play/movement.h"
#include "games/ball_snake/play/snake.h"
#include "games/ball_snake/play/spawner.h"
#include "kit/palette.h"

namespace Coilrun {
namespace {

constexpr float kReadableContrast = 4.5f;
constexpr float kRimWidth = 0.08f;  // of a number 0.8 units high

}  // namespace

using GameFramework::ReleaseSingletonSlot;
using GameFramework::TakeSingletonSlot;

// SpawnItem

void SpawnItem::Awake() {
    if (auto* game = GameFramework::Game::Instance()) game->Register(*this);
}

void SpawnItem::OnDestroy() {
    if (auto* game = GameFramework::Game::Instance()) game->Unregister(*this);
}

// The test uses the top edge, so a tall object stays until all of it is below the window: a bar
// 2.1 high at y 0 has its top at 1.05.
void SpawnItem::FixedUpdate() {
    const Spawner* spawner = Spawner::Instance();
    if (spawner && Top() < spawner->Bottom()) DestroyPoolInstance();
}

// Block

void Block::SetValue(int newValue) {
    // A block killed by its last hit holds 0 while its text still shows 1, so a new value of 1
    // still counts as a change and redraws it.
    if (newValue == value) return;
    value = newValue;
    Refresh();
}

void Block::Refresh() {
    const BlockColorManager* colors = BlockColorManager::Instance();
    const Color face = colors ? colors->GetBlockColor(value) : kWhite;
    if (colorImage) colorImage->SetTint(face);
    if (!valueTextComponent) return;
    valueTextComponent->SetText(std::to_string(value));
    // Dark on the light faces, light on the deep reds; where neither is clear enough on its own, as on the orange-red
    // between them, a rim of the other colour sets the letters off from the face.
    const Color ink = kit::TextOn(face);
    TextStyle& style = valueTextComponent->Style();
    // The width is written on every refresh, so a rim needed for an earlier value disappears once
    // the new face is clear enough.
    style.outlineWidth = kit::Contrast(ink, face) < kReadableContrast ? kRimWidth : 0;
    style.outlineColor = ink == kit::kInk ? kit::kPaper : kit::kInk;
    valueTextComponent->SetTint(ink);
}

// A block at 5 goes to 4, plays its animation and takes the colour of 4. A block at 1 goes
// straight to Kill, without animation or redraw.
void Block::Hit() {
    value -= 1;
    if (value <= 0) {
        Kill();
        return;
    }
    if (animator) {
        animator->SetEnabled(true);
        animator->Play("Hit");
        // The speed follows the manager's current hit delay, so a hit reported there before this
        // call already sets the pace.
        const BallMovementManager* movement = BallMovementManager::Instance();
        animator->SetFloat("speed", movement ? movement->BlockHitAnimationSpeed() : 1);
    }
    Refresh();
}

// The burst takes the block's position while the block is still in place; only then does the block
// go back to its pool.
void Block::Kill() {
    if (BlockFxFactory* effects = BlockFxFactory::Instance()) {
        BlockFx& effect = effects->CreateBlockFx();
        effect.node().SetPosition(node().Position());
    }
    DestroyPoolInstance();
}

void Block::OnDestroy_Pool() {
    // Recycled in the middle of its hit, it comes back at its full size.
    if (colorImage) colorImage->node().SetLocalScale(1);
}

// BlockColorManager

void BlockColorManager::Awake() {
    TakeSingletonSlot(instance, *this);
}

void BlockColorManager::OnDestroy() {
    ReleaseSingletonSlot(instance, *this);
}

// With the default fields, value 25 gives t = 24 / 49, about 0.49, and a hue near 88 degrees.
// Values outside blockValueBegin to blockValueEnd keep the hue of the nearer end.
Color BlockColorManager::GetBlockColor(int value) const {
    const float t = Clamp01(
        InverseLerp(static_cast<float>(blockValueBegin), static_cast<float>(blockValueEnd), static_cast<float>(value)));
    const Color color = Color::FromHsv(Lerp(hBegin, hEnd, t) / 360, s / 255, b / 255, a);
    return {Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)};
}

// BallItem

void BallItem::SetValue(int newValue) {
    if (newValue == value) return;
    value = newValue;
    if (valueTextComponent) valueTextComponent->SetText(std::to_string(value));
}

// Bar

void Bar::SetHeight(float value) {
    if (value == height) return;
    height = value;
    Resize();
}

void Bar::SetWidth(float value) {
    if (value == width) return;
    width = value;
    Resize();
}

// The node's scale multiplies the sprite, so its size is divided by that scale to come out at the
// wanted width and height: at scale 0.5, a height of 2.1 needs a size of 4.2. The scale must not
// be 0 on either axis.
void Bar::Resize() {
    ++resizeCount;
    if (imageFramlet) {
        const Vec3 scale = imageFramlet->node().LocalScale();
        imageFramlet->size = {width / scale.x, height / scale.y};
    }
    if (boxCollider) boxCollider->SetSize({width, height});
}

// Effects

void BallFx::Awake() {
    // Without looping the particles die out, which is what LateUpdate waits for to give the burst
    // back.
    if (particleSystemComponent) particleSystemComponent->effect.loop = false;
}

void BallFx::LateUpdate() {
    if (!particleSystemComponent || !particleSystemComponent->IsAlive()) DestroyPoolInstance();
}

void BlockFx::LateUpdate() {
    if (!particleSystemComponent || !particleSystemComponent->IsAlive()) DestroyPoolInstance();
}

// Factories

template <class T, class Self>
void Factory<T, Self>::Awake() {
    // A factory that doesn't get the slot leaves its pool asleep.
    if (!TakeSingletonSlot(instance, static_cast<Self&>(*this))) return;
    this->WakePool();
}

template <class T, class Self>
void Factory<T, Self>::OnDestroy() {
    ReleaseSingletonSlot(instance, static_cast<Self&>(*this));
}

// The member templates are defined in this source file, so they are instantiated here for other
// files to link against. A new kind of factory needs its own line.
template class Factory<Ball, BallFactory>;
template class Factory<BallItem, BallItemFactory>;
template class Factory<Block, BlockFactory>;
template class Factory<Bar, BarFactory>;
template class Factory<BallFx, BallFxFactory>;
template class Factory<BlockFx, BlockFxFactory>;

// Camera

void CameraFollowController::OnLoadGame() {
    if (FirstLevelStart()) {
        initialPosition = node().Position();
        // Without a head there is nothing to measure the offset from.
        const BallManager* manager = BallManager::Instance();
        if (const Ball* head = manager ? manager->MainBall() : nullptr) {
            offset = node().Position().y - head->node().Position().y;
        }
        return;
    }
    node().SetPosition(initialPosition);
    currentVelocity = 0;
}

void CameraFollowController::LateUpdate() {
    const BallManager* manager = BallManager::Instance();
    const Ball* head = manager ? manager->MainBall() : nullptr;
    if (!head) return;
    Vec3 position = node().Position();
    // Damping runs on the height without the offset: with offset 5 and the head at 10, the camera
    // settles at 15.
    position.y = SmoothDamp(position.y - offset, head->node().Position().y, currentVelocity, smoothTime) + offset;
    node().SetPosition(position);
}

void CameraAdaptSizeToKeepSameWidth::LateUpdate() {
    if (!cameraComponent || Screen::Width() == 0) return;
    // The size is half the visible height. A width of 10.8 on a 1080 by 1920 screen gives 5.4 *
    // 1920 / 1080 = 9.6.
    cameraComponent->size = width * 0.5f * static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
}

// SoundSnake

AudioSource* SoundSnake::SourceOf(const Ref<Node>& node) {
    return node ? node->Get<AudioSource>() : nullptr;
}

// Each repeatable effect gets MAXFXLOOP copies in a row, so effect 1 owns slots 3 to 5. An empty
// effect still fills its slots with nulls, which keeps the later indices aligned.
void SoundSnake::Start() {
    MAXFXLOOP = 3;
    SoundFXLoop.clear();
    SourceFXLoop.clear();
    for (const Ref<Node>& effect : SoundFXMulty) {
        for (int copy = 0; copy < MAXFXLOOP; ++copy) {
            Node* made = effect ? &effect->Copy({.parent = &node()}) : nullptr;
            SoundFXLoop.emplace_back(made);
            SourceFXLoop.emplace_back(made ? made->Get<AudioSource>() : nullptr);
        }
    }
    SourceSFX.clear();
    for (const Ref<Node>& single : SoundFXSingle) SourceSFX.emplace_back(SourceOf(single));
}

void SoundSnake::PlaySoundFXLoop(int index) {
    if (!SoundSfx || index < 0) return;
    // The first idle copy plays. When all of them are busy, the request is dropped and no running
    // sound is cut off.
    for (int copy = 0; copy < MAXFXLOOP; ++copy) {
        const size_t slot = static_cast<size_t>(index) * MAXFXLOOP + copy;
        if (slot >= SourceFXLoop.size()) return;
        AudioSource* source = SourceFXLoop[slot].Get();
        if (source && !source->IsPlaying()) {
            source->Play();
            return;
        }
    }
}

void SoundSnake::PlaySoundFX(int index) {
    if (!SoundSfx || index < 0 || index >= static_cast<int>(SourceSFX.size())) return;
    AudioSource* source = SourceSFX[index].Get();
    if (source && !source->IsPlaying()) source->Play();
}

Routine SoundSnake::PlayDelayed(int index, float delay) {
    if (!SoundSfx) co_return;
    co_await Seconds(delay);
    // PlaySoundFX checks SoundSfx again, so turning effects off during the wait silences this one
    // too.
    PlaySoundFX(index);
}

void SoundSnake::PlaySoundBG(int index) {
    if (!SoundMusic || index < 0 || index >= static_cast<int>(SoundBG.size())) return;
    AudioSource* track = SourceOf(SoundBG[index]);
    // A track that is already playing carries on without a restart; otherwise the others stop
    // first, so one track plays at a time.
    if (!track || track->IsPlaying()) return;
    SoundBGALLStop();
    track->Play();
}

void SoundSnake::SoundBGStop(int index) {
    if (index < 0 || index >= static_cast<int>(SoundBG.size())) return;
    if (AudioSource* track = SourceOf(SoundBG[index])) track->Stop();
}

void SoundSnake::SoundBGALLStop() {
    for (const Ref<Node>& track : SoundBG) {
        if (AudioSource* source = SourceOf(track)) source->Stop();
    }
}

}  // namespace Coilrun
