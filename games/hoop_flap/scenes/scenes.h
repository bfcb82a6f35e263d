#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/node.h"
#include "engine/render/material.h"
#include "kit/kit.h"

namespace hoop_flap {

class GameCamera;

// The playfield's own colours and drawing order, back to front.
inline constexpr Color kSkyTop = Color::Hex(0xCFEFF5);
inline constexpr Color kSkyBottom = Color::Hex(0xF2FBFC);
inline constexpr Color kRimColor = Color::Hex(0x14A89A);
inline constexpr Color kFireColor = Color::Hex(0xFF7A2F);

inline constexpr int kBackdropOrder = -100;
inline constexpr int kTrackOrder = -20;
// Behind the ball, which crosses it.
inline constexpr int kFinishOrder = -15;
inline constexpr int kBackRimOrder = -10;
inline constexpr int kTrailOrder = -5;
inline constexpr int kBackWingOrder = -1;
inline constexpr int kBallOrder = 0;
inline constexpr int kFrontWingOrder = 1;
inline constexpr int kFrontRimOrder = 10;
inline constexpr int kSlabOrder = 20;
// The menu's picture of the field, which a camera of its own draws; ten orders from here.
inline constexpr int kMenuStageOrder = 30;

// A hoop's rims, in the net's own units: the back half of the ring, and the front half, which carries the netting
// that hangs below the ring.
inline constexpr Vec2 kRingSize{4.3f, 2};
inline constexpr Vec2 kFrontSize{4.3f, 3.2f};
inline constexpr Vec2 kFrontPivot{0.5f, 1 - 100.0f / 320};  // the ring's centre, as drawn

/// A picture of this game, "ball" for "hoop_flap/art/ball".
Sprite Art(std::string_view name);
/// A clip of this game, "flap" for "hoop_flap/sounds/flap", already as loud as the sound switch needs.
AudioSource& AddSound(Node& node, std::string_view name, float volume = 1);

// Shaders for the parameters that the rules set: "_FireRate" and "_FireColor", "_DissolveRate", and the cells of
// the pixelated picture.
const Shader* FireShader();
const Shader* DissolveShader();
const Shader* PixelShader();

void BuildLaunchScene();
void BuildMainScene();
/// The pages of the game's canvas, in the order in which they wake.
void BuildPages(Node& canvas);
void RegisterTemplates();

}  // namespace hoop_flap
