#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The game's stored values, read through one door so that damaged ones give their defaults.
namespace cannon_tower::prefs {

inline constexpr std::string_view kCurrentLevel = "CurrentLevel";
inline constexpr std::string_view kGem = "Gem";
inline constexpr std::string_view kBestScore = "BestScore";
inline constexpr std::string_view kSelectedCannon = "SelectedCannon";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kHaptic = "Haptic";

/// "CurrentLevel", never below 1.
int CurrentLevel();
void SetCurrentLevel(int level);
/// Raises "CurrentLevel" by one, stopping at the largest integer.
void RaiseCurrentLevel();

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);
/// Adds, saturating at the integer limits.
void AddInt(std::string_view key, int amount, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);

/// "BestScore" as a 64-bit number; text that is not one reads as 0.
int64_t BestScore();
void SetBestScore(int64_t score);
/// Parses decimal text of a signed 64-bit number; none for anything else.
bool ParseInt64(std::string_view text, int64_t& value);

/// Rounds towards minus infinity.
constexpr int FloorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
/// Never negative.
constexpr int PositiveMod(int a, int b) {
    return a - FloorDiv(a, b) * b;
}
/// The world of a level, seven levels to a world; 0 holds levels 1 to 7.
constexpr int WorldOf(int level) {
    return FloorDiv(level - 1, 7);
}
/// 0 sea, 1 chocolate, 2 ice, 3 desert, 4 forest, 5 stadium.
constexpr int ThemeOf(int level) {
    return PositiveMod(WorldOf(level), 6);
}

}  // namespace cannon_tower::prefs
