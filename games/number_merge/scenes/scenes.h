#pragma once

#include "games/number_merge/Kvesta/board_data.h"
#include "games/number_merge/Kvesta/events.h"
#include "games/number_merge/Root/services.h"

// The game's scenes, templates and data assets.
namespace number_merge {

inline constexpr const char* kTilePath = "number_merge/tile";
inline constexpr const char* kTileFillPath = "number_merge/tile_fill";
inline constexpr const char* kTileGameOverPath = "number_merge/tile_game_over";

/// The data assets, made once and kept for the whole run, like assets on disk.
struct Assets {
    std::vector<std::unique_ptr<Kvesta::EventObject>> events;
    Kvesta::EventsList list;
    Kvesta::BoardData board;
    Kvesta::SoundPathData sounds;
    Root::ABTestConfig artTest;
    Root::ServicesConfig services;
};
Assets& Content();

/// Which art variant "_Game" switches on.
inline bool useNewArt = true;

void RegisterTemplates();
void BuildFirstScene();
void BuildGameScene();

// The game's own colours.
inline constexpr Color kGround = Color::Hex(0xFBF4EA);  // behind everything, and the cover over the falling tiles
inline constexpr Color kPlate = Color::Hex(0xE3D8C8);   // the board

}  // namespace number_merge
