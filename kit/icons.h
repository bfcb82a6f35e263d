#pragma once

#include "engine/ui/graphic.h"
#include "kit/palette.h"

namespace kit {

/// White glyphs to tint, all of one stroke weight.
enum class Icon {
    // clang-format off
    Back, Next, Up, Down, ArrowLeft, ArrowRight, ArrowDown, Home, Play, Pause, Restart, Undo, Close, Check, Plus,
    Settings, SoundOn, SoundOff, VibrationOn, Star, Crown, Coin, Gem, Heart, Trophy, Gift, Lock, Video, NoAds, Cart,
    Share, Shield, Hand, Bulb, Map, Grid, Flag, Clock, Flame, Hammer, Pen, Drop, Shirt, Camera, People, Wheel, Info,
    Warning, Count
    // clang-format on
};

/// Pictures in full colour, for what a player wins and spends. `Finger` points at (-0.1, 0.45) of its size.
enum class Prize { Coin, Gem, Star, Crown, Heart, Trophy, Gift, Finger, Count };

Sprite SpriteOf(Icon icon);
Sprite SpriteOf(Prize prize);

/// Both add a child named "Icon".
ui::Image& Glyph(Node& parent, Icon icon, Vec2 position, float size = 72, Color color = kInk);
ui::Image& Picture(Node& parent, Prize prize, Vec2 position, float size = 96);

}  // namespace kit
