#pragma once

namespace rising_shield {

/// The three values that the game keeps: "best", "attempt" and "music".
struct StashelManager {
    /// Writes the score when it beats the stored best, and notes whether it did.
    static void checkBest(int score);
    static int getBest();
    static void increaseAttempt();
    static int getAttempt();
    /// Only a stored 1 means on.
    static bool getMusic();
    static void setMusic(bool music);

    /// The last run's end beat the best that stood before it; the restart panel shows it as a record.
    static inline bool beatBest = false;
};

}  // namespace rising_shield
