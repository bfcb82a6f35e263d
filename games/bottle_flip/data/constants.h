#pragma once

#include <string>

namespace bottle_flip {

/// The game's fixed values.
struct Constants {
    static constexpr int SHP_ADS_COUNT_FOR_UNLOCK = 4;
    static constexpr int SHP_MONEY_FOR_RANDOM_UNLOCK = 1000;
    /// Height over width above which a screen counts as narrow.
    static constexpr float SCREEN_ASPECT_RATIO_LIMIT = 1.88f;
    /// The maker's social page; a reserved example address until the app has one.
    static inline std::string INSTAGRAM_URL = "https://social.example.com/pocketarcade";
    static inline std::string PRIVACY_POLICY_URL = "https://example.com/privacy";
};

/// Layers of the game's scene.
inline constexpr int kDefaultLayer = 0;
inline constexpr int kUiLayer = 5;
inline constexpr int kGroundLayer = 8;
inline constexpr int kIgnoreCollisionLayer = 9;

inline constexpr const char* kPlayerTag = "Player";
inline constexpr const char* kToasterTag = "Toaster";

/// The sound group that the windows' buttons play when pressed.
inline constexpr const char* kClickSound = "click";

}  // namespace bottle_flip
