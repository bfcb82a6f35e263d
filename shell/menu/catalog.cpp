/*
 * Holds the fixed table that ties a menu entry to its picture, its scene and the MainAll method
 * that starts it. A row's position is its game id: MainAll's Enter loads the scene by indexing
 * this table, and Boot walks it to give unregistered scenes a placeholder.
 */
#include "shell/menu/catalog.h"

namespace shell {

std::span<const CatalogEntry> Catalog() {
    // Keep the rows in the order of MainAll's ids: row 11 is "Board" because _Play2048 is 11, so
    // inserting a row higher up would make later ids load the wrong scene. Static storage keeps
    // the returned span valid after the call.
    static constexpr CatalogEntry kEntries[] = {
        {"Ball Top", "shell/icons/ball_top", "Game", "PlayBallTop", &MainAll::PlayBallTop},
        {"Tower Descent", "shell/cards/tower_descent", "gameBallDown", "PlayBallDown", &MainAll::PlayBallDown},
        {"Cannon Tower", "shell/cards/cannon_tower", "GamePlay", "PlayFireBall", &MainAll::PlayFireBall},
        {"Water Line", "shell/cards/water_line", "main", "PlayWaterBall", &MainAll::PlayWaterBall},
        {"Hop Ball", "shell/icons/hop_ball", "GameScene", "PlayHopBall", &MainAll::PlayHopBall},
        {"Build 2048", "shell/icons/building", "PlayScene", "PlayBuilding2018", &MainAll::PlayBuilding2018},
        {"Number Merge", "shell/cards/number_merge", "FirstScene", "PlayMerger13", &MainAll::PlayMerger13},
        {"Ball Snake", "shell/cards/ball_snake", "scene_Coilrun", "PlaySnake", &MainAll::PlaySnake},
        {"Solute", "shell/icons/cards", "OneSceneOnly", "PlaySolute", &MainAll::PlaySolute},
        {"Hole", "shell/icons/hole", "GameScene", "PlayHole", &MainAll::PlayHole},
        {"Bottle Flip", "shell/cards/bottle_flip", "SampleScene", "PlayBootle", &MainAll::PlayBootle},
        {"2048", "shell/icons/tiles", "Board", "Play2048", &MainAll::Play2048},
        {"Block Paint", "shell/icons/roller", "Init", "PlayBlockColoring", &MainAll::PlayBlockColoring},
        {"Hoop Flap", "shell/cards/hoop_flap", "Launch", "PlayPevvyDunk", &MainAll::PlayPevvyDunk},
        {"Rising Shield", "shell/cards/rising_shield", "RiseGame", "PlayVaulto", &MainAll::PlayVaulto},
    };
    return kEntries;
}

}  // namespace shell
