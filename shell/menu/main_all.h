#pragma once

#include "engine/core/node.h"

namespace shell {

/// The ways into the games and back, the app's outward links, and the vibration switch.
class MainAll : public Component {
public:
    // The game ids.
    static constexpr int _PlayBallTop = 0;
    static constexpr int _PlayBallDwon = 1;  // tower descent
    static constexpr int _PlayFireBall = 2;  // cannon tower
    static constexpr int _PlayWater = 3;     // water line
    static constexpr int _PlayHop = 4;
    static constexpr int _PlayBuilding2048 = 5;
    static constexpr int _PlayMerger13 = 6;  // number merge
    static constexpr int _PlaySnake = 7;     // ball snake
    static constexpr int _PlaySolute = 8;
    static constexpr int _PlayHole = 9;
    static constexpr int _PlayBottle = 10;  // bottle flip
    static constexpr int _Play2048 = 11;
    static constexpr int _PlayBlockColoring = 12;
    static constexpr int _PlayPevvyDunk = 13;  // hoop flap
    static constexpr int _PlayVaulto = 14;     // rising shield

    /// The game that was last started from the menu. Rewards and the clean-up go by it.
    static inline int _indexGame = 0;
    /// Not stored: every run begins with it on.
    static inline bool _isVibrate = true;

    /// Opens the app's store page.
    static void Rating();
    static void Rating2() { Rating(); }
    /// Opens the makers' social page.
    static void GoToFacebook();
    /// One short vibration, if the switch is on.
    static void Vibrate();

    /// Leaves the game at the end of this frame, until when this node must stay active. See `AddBackButton`.
    void BackMM();

    // The menu's buttons.
    void PlayBallTop();
    void PlayBallDown();
    void PlayFireBall();
    void PlayWaterBall();
    void PlayHopBall();
    void PlayBuilding2018();
    void PlayMerger13();
    void PlaySnake();
    void PlaySolute();
    void PlayHole();
    void PlayBootle();
    void Play2048();
    void PlayBlockColoring();
    void PlayPevvyDunk();
    void PlayVaulto();
    /// Also tints the image on this node.
    void VibrationOnOFF();
    /// The same tint, for a freshly built switch, so that it shows what the switch holds.
    void ShowVibration();

    // The privacy popup's buttons.
    void ViewPolicy();
    void OKPricacy();

private:
    Routine BackMMDelay();
};

}  // namespace shell
