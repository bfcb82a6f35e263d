/*
 * Pairs each menu id with the hooks of its game. A new game needs its hooks declared in the header
 * and a row here.
 */
#include "app/game_table.h"

#include "shell/menu/main_all.h"

namespace app {

shell::GameTable Games() {
    using shell::MainAll;
    return {
        {MainAll::_PlayBallDwon, TowerDescentHooks()}, {MainAll::_PlayFireBall, CannonTowerHooks()},
        {MainAll::_PlayWater, WaterLineHooks()},       {MainAll::_PlayMerger13, NumberMergeHooks()},
        {MainAll::_PlaySnake, BallSnakeHooks()},       {MainAll::_PlayBottle, BottleFlipHooks()},
        {MainAll::_PlayPevvyDunk, HoopFlapHooks()},    {MainAll::_PlayVaulto, RisingShieldHooks()},
    };
}

}  // namespace app
