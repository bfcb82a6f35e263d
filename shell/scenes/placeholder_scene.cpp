/*
 * Shows the picture and title of one menu entry with a note and a back button, for whichever entry
 * the menu's shared index names at that moment.
 */
#include "shell/menu/back_button.h"
#include "shell/menu/catalog.h"
#include "shell/scenes/look.h"
#include "shell/scenes/scenes.h"

namespace shell {

void BuildPlaceholderScene() {
    using kit::At;
    // The index must be set before this scene is built.
    const CatalogEntry& entry = Catalog()[MainAll::_indexGame];

    Node& canvas = HubCanvas();
    Node& disc = ui::AddImage(canvas, "Disc", Sprite::Circle(), At(540, 680), Vec2(400), kRaisedGround).node();
    ui::AddImage(disc, "Picture", Sprite::Load(entry.picture), {}, Vec2(230)).KeepAspect();
    kit::Title(canvas, entry.title, At(540, 1000), kit::kPaper).ShrinkToFit(700);
    kit::Body(canvas, "Not in this release", At(540, 1115), kit::kMist);
    Clicking(AddBackButton(canvas));
}

}  // namespace shell
