#pragma once

#include <deque>

#include "games/hoop_flap/hoops/hoop.h"

namespace hoop_flap {

/// Lays the hoops out ahead of the camera: without end and at random in the endless game, the fixed list of hoops and
/// the finish line in a challenge. Its own position is the layout cursor.
class HoopSpawner final : public Singleton<HoopSpawner> {
public:
    static constexpr Vec2 kStart{-6, 0};
    static constexpr float kSpawnDistance = 9;
    /// Where the endless game's first hoop stands: one step on from the start, level, since the hoops' height grows
    /// from nothing.
    static constexpr Vec2 kFirstHoop{kStart.x + kSpawnDistance, 0};

    IHoop* GetCurrentHoop() const { return currentHoop.Get(); }
    IHoop* GetLatestHoop() const { return latestHoop.Get(); }
    int GetHoopsSpawned() const { return hoopsSpawned; }
    /// Every hoop spawned since the last new game, in order.
    const std::deque<Ref<IHoop>>& Hoops() const { return hoops; }

    void OnNewGame(Challenge* challenge) override;
    void OnPassHoop(int swish) override;

private:
    void Update() override;
    void SpawnRandom();
    void SpawnChallengeHoops(const Challenge& challenge);
    void Chain(IHoop& hoop);
    void MoveTo(Vec2 position);

    std::deque<Ref<IHoop>> hoops;
    Ref<IHoop> currentHoop;
    Ref<IHoop> latestHoop;
    int hoopsSpawned = 0;
    Ref<Challenge> currentChallenge;
};

}  // namespace hoop_flap
