#include "engine/render/camera.h"
#include "games/number_merge/Kvesta/art_controllers.h"
#include "games/number_merge/scenes/scenes.h"
#include "kit/kit.h"

namespace number_merge {

void BuildFirstScene() {
    Camera::Orthographic("Main Camera", 9.6f, kGround).node().SetTag("MainCamera");
    Node& canvas = kit::Canvas("Canvas");
    kit::Backdrop(canvas, kGround, kPlate);
    kit::Title(canvas, "NUMBER MERGE", kit::At(540, 820));
    ui::Image& tile = kit::Plate(canvas, "Tile", kit::At(540, 1080), Vec2(240), Color::Hex(0x8C6BFF), 40);
    kit::Label(tile.node(), "13", {}, 130, kit::kPaper);
    kit::Small(canvas, "Merge equal numbers", kit::At(540, 1300));
    Node::Create("ChooseSceneLoad").Add<Kvesta::ChooseSceneLoad>().m_TestArtConfig = &Content().artTest;
}

}  // namespace number_merge
