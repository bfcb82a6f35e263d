#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

class Node;

// The game's tuning and the names of its sounds, as data assets.
namespace Kvesta {

/// A template: a builder found by resource path.
struct ObjectTemplate {
    std::string path;
    explicit operator bool() const { return !path.empty(); }
};

class BoardData final : public Object {
public:
    int size = 5;
    int undoMax = 2;
    int normalTargetNumber = 13;
    int testTargetNumber = 7;
    float tileGridRatio = 0.9f;
    float timeMergeTile = 0.25f;     // seconds of a glide, a vanish, a break and the board's appearance
    float timeSpawnTile = 0.25f;     // seconds of a drop
    float timeGameOverTween = 0.5f;  // seconds of one swing of the wobble
    float angleGameOverTween = 6;    // degrees
    ObjectTemplate kastelTile;       // a body, child 0 the star marker, child 1 the number
    ObjectTemplate kastelTileFill;   // a join
    ObjectTemplate kastelTileGameOver;
    std::vector<Sprite> colorNumbers;  // per number
    std::vector<Sprite> colorFills;    // a tile and the one above it
    std::vector<Sprite> colorFillsV;   // a tile and the one to its right
    std::vector<Color> colorNumbersInside;
    int sortOrderFillLeftRight = 11;
    int sortOrderFillUpDown = 10;
    int sortOrderTile = 20;
    int sortOrderTileText = 21;
    int sortOrderTileTop = 30;
    int sortOrderTileTextTop = 31;
    int starSkillBreakRequire = 50;
    float getMoreStarTimeCountDown = 5;  // seconds
    bool isShowTileFillNorthEast = true;
};

/// The names of the game's sounds. The game plays none of them.
class SoundPathData final : public Object {
public:
    std::string button;
    std::string wrong;
    std::string merge;
    std::string skillBreak;
    std::string skillUndo;
    std::string gameOver;
};

}  // namespace Kvesta
