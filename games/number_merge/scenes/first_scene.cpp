#include "engine/render/camera.h"
#include "games/number_merge/Kvesta/art_controllers.h"
#include "games/number_merge/Kvesta/board_tile_system.h"
#include "games/number_merge/scenes/scenes.h"
#include "kit/kit.h"

namespace number_merge {

void BuildFirstScene() {
    Camera::Orthographic("Main Camera", 9.6f, kGround).node().SetTag("MainCamera");
    Node& canvas = kit::Canvas("Canvas");
    kit::Backdrop(canvas, kGround, kPlate);
    kit::Title(canvas, "NUMBER MERGE", kit::At(540, 820));
    // The goal's own tile, as the board draws it, with its number in the colour that reads on it.
    const Kvesta::BoardData& board = Content().board;
    const int goal = board.normalTargetNumber;
    const size_t look = Kvesta::BoardTileSystem::LookUp(goal, board.colorNumbers.size());
    ui::Image& tile = ui::AddImage(canvas, "Tile", board.colorNumbers[look], kit::At(540, 1080), Vec2(240));
    kit::Label(tile.node(), std::to_string(goal), {}, 130, board.colorNumbersInside[look]);
    kit::Small(canvas, "Merge equal numbers", kit::At(540, 1300));
    Node::Create("ChooseSceneLoad").Add<Kvesta::ChooseSceneLoad>().m_TestArtConfig = &Content().artTest;
}

}  // namespace number_merge
