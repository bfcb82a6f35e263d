#pragma once

#include "engine/core/color.h"

namespace kit {

inline constexpr Color kInk = Color::Hex(0x1F2544);    // text on light ground; dark ground
inline constexpr Color kPaper = Color::Hex(0xFFF8EE);  // light ground, cards; text on dark ground
inline constexpr Color kCoral = Color::Hex(0xFF6B6B);  // danger, failure
inline constexpr Color kSun = Color::Hex(0xFFC93C);    // coins, stars, crowns, records
inline constexpr Color kMint = Color::Hex(0x2EC4A6);   // the one primary action of a screen
inline constexpr Color kSky = Color::Hex(0x4DA8FF);    // progress, selection
inline constexpr Color kGrape = Color::Hex(0x8C6BFF);  // anything paid by a video, always with a play mark
inline constexpr Color kMist = Color::Hex(0xA9B0CC);   // disabled, hints

inline constexpr Color kCloud = Color::Hex(0xE6E8F5);      // quiet buttons and wells on paper
inline constexpr Color kSlate = Color::Hex(0x5D6488);      // lesser text on paper, where mist is too faint
inline constexpr Color kDeepGrape = Color::Hex(0x7655EB);  // grape as a ground for text
inline constexpr Color kDim = kInk.WithAlpha(0.6f);        // behind a modal
inline constexpr Color kTrack = kMist.WithAlpha(0.4f);     // the empty part of a meter, on any ground

inline constexpr float kTitleSize = 110;
inline constexpr float kHeadingSize = 72;
inline constexpr float kPromptSize = 64;  // a call such as "TAP TO START"
inline constexpr float kButtonTextSize = 56;
inline constexpr float kBodySize = 42;
inline constexpr float kSmallSize = 32;  // nothing is smaller
inline constexpr float kMargin = 40;
inline constexpr float kCornerRadius = 36;
inline constexpr float kTouchSize = 140;

/// From 1 for equal colours to 21. Text needs 4.5.
float Contrast(Color a, Color b);
/// Ink or paper, whichever reads better on that ground.
Color TextOn(Color ground);

}  // namespace kit
