/*
 * Reads and writes the game's values in the Saved() store and puts bounds around the ones that
 * need them. Levels are held at 1 or more, sums saturate, and the best score is stored as text and
 * parsed back.
 */
#include "games/cannon_tower/data/prefs.h"

#include <charconv>
#include <limits>

#include "engine/services/store.h"

namespace cannon_tower::prefs {

int CurrentLevel() {
    return std::max(1, Saved().GetInt(kCurrentLevel, 1));
}

void SetCurrentLevel(int level) {
    Saved().SetInt(kCurrentLevel, std::max(1, level));
}

void RaiseCurrentLevel() {
    const int level = CurrentLevel();
    // At the largest int the level stays put, since adding one would overflow.
    if (level < std::numeric_limits<int>::max()) SetCurrentLevel(level + 1);
}

int GetInt(std::string_view key, int fallback) {
    return Saved().GetInt(key, fallback);
}

void SetInt(std::string_view key, int value) {
    Saved().SetInt(key, value);
}

void AddInt(std::string_view key, int amount, int fallback) {
    // Summing in 64 bits cannot overflow, so 2147483647 plus 5 is clamped back to 2147483647.
    const int64_t sum = int64_t{GetInt(key, fallback)} + amount;
    SetInt(key, static_cast<int>(
                    std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Saved().GetString(key, fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Saved().SetString(key, value);
}

bool ParseInt64(std::string_view text, int64_t& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12x" is refused because the stop
    // falls short of the end.
    return error == std::errc{} && stop == end;
}

int64_t BestScore() {
    int64_t best = 0;
    if (!ParseInt64(GetString(kBestScore, "0"), best)) return 0;
    return best;
}

void SetBestScore(int64_t score) {
    SetString(kBestScore, std::to_string(score));
}

}  // namespace cannon_tower::prefs
