#pragma once

#include <string>
#include <vector>

namespace bottle_flip {

/// "SampleScene": the room, the bottle, the camera, the game's managers and the canvas.
void BuildSampleScene();

/// A model for each bottle of the catalogue.
void RegisterBottleTemplates();
/// A room for each file in "bottle_flip/rooms", the flag, the finish and the title.
void RegisterRoomTemplates();
/// The windows and the shop's tile.
void RegisterScreenTemplates();

/// The template paths of the levels: hand-made ones by number, then the pool of random rooms.
struct RoomLists {
    std::vector<std::string> handMade;
    std::vector<std::string> pool;
};
const RoomLists& Rooms();

}  // namespace bottle_flip
