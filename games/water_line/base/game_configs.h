#pragma once

#include <vector>

namespace water_line {

/// The puzzle's constants.
struct GameConfigs {
    static constexpr auto ResourcesPath_UI = "Kastels/UI/";
    static constexpr auto ResourcesPath_UIItem = "Kastels/UI/UIItem/";
    static constexpr float PaintBrush_Width = 0.04f;
    /// How much thicker than a stroke the band around a hint is.
    static constexpr float PaintBrush_Width_PromptScale = 30;

    static constexpr auto Tips_MaxLevel = "The new level will be released soon!";
    static constexpr auto Tips_NoneVideo = "Check again after 7s !";
    static constexpr auto Tip_NoGold = "Not enough gold coins!";

    // The interstitial pacing tables, which the remote settings may replace: level thresholds, and the play-count
    // interval of each band between them.
    static inline std::vector<int> GameLevelPoints{10, 50};
    static inline std::vector<int> GameTimesInteral{20, 5, 3};

    static constexpr int Video_GetGold = 200;
    static constexpr int Gold_Normal = 100;
};

inline constexpr int kMaxCrowns = 3;
/// How far right of the level the main camera stands: drawing space is its world point less this.
inline constexpr float kMainCameraX = 49;

/// The drops' soft pictures, which only the water's own camera sees.
inline constexpr int kWaterLayer = 4;
inline constexpr int kGasLayer = 8;
inline constexpr int kDebugLayer = 31;

// What is drawn over what, from the back.
enum SortingOrder {
    kPaperOrder,
    kCupBackOrder,
    kFlowerOrder,
    kWaterOrder,
    kPropOrder,
    kFaceOrder,
    kStrokeOrder,
    kInkOrder
};

}  // namespace water_line
