/*
 * Keeps the best score, the attempt count and the music switch as integers in the saved store,
 * where a missing key reads as 0.
 */
#include "games/rising_shield/data/stashel_manager.h"

#include "engine/services/store.h"

namespace rising_shield {
namespace {

constexpr const char* kBest = "best";
constexpr const char* kAttempt = "attempt";
constexpr const char* kMusic = "music";

}  // namespace

void StashelManager::checkBest(int score) {
    // Compared before the write below replaces the old best. Equalling it is no record, nor is a
    // first score of 0.
    beatBest = score > getBest();
    if (beatBest) Saved().SetInt(kBest, score);
}

int StashelManager::getBest() {
    return Saved().GetInt(kBest, 0);
}

void StashelManager::increaseAttempt() {
    Saved().SetInt(kAttempt, TruncateToInt(getAttempt() + 1.0));  // a total at the limit stays there
}

int StashelManager::getAttempt() {
    return Saved().GetInt(kAttempt, 0);
}

bool StashelManager::getMusic() {
    return Saved().GetInt(kMusic, 0) == 1;
}

void StashelManager::setMusic(bool music) {
    Saved().SetInt(kMusic, music ? 1 : 0);
}

}  // namespace rising_shield
