#pragma once

namespace rising_shield {

/// The three values that the game keeps: "best", "attempt" and "music".
struct StashelManager {
    /// Writes the score when it beats the stored best.
    static void checkBest(int score);
    static int getBest();
    static void increaseAttempt();
    static int getAttempt();
    /// Only a stored 1 means on.
    static bool getMusic();
    static void setMusic(bool music);
};

}  // namespace rising_shield
