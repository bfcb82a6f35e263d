#include "engine/core/scenes.h"
#include "engine/render/sprite_renderer.h"
#include "games/number_merge/scenes/scenes.h"
#include "kit/icons.h"
#include "kit/palette.h"

namespace number_merge {
namespace {

// In the units of a tile's own node, whose body is 2.56 wide before it is scaled to its cell.
constexpr float kDigitSize = 1.3f;
constexpr Vec2 kStarPlace{0.86f, 0.86f};
constexpr float kStarSize = 0.78f;
constexpr int kStarOrder = 32;  // above a raised tile

void BuildTile(Node& root) {
    const Kvesta::BoardData& tuning = Content().board;
    root.Add<SpriteRenderer>(tuning.colorNumbers.front(), Vec2{}, kWhite, tuning.sortOrderTile);
    Node& star = root.AddChild("Star", Vec3(kStarPlace, 0));
    star.Add<SpriteRenderer>(kit::SpriteOf(kit::Prize::Star), Vec2(kStarSize), kWhite, kStarOrder);
    Node& number = root.AddChild("Number");
    number.Add<WorldText>("1", kDigitSize, kit::kInk, tuning.sortOrderTileText);
}

void BuildTileFill(Node& root) {
    const Kvesta::BoardData& tuning = Content().board;
    root.Add<SpriteRenderer>(tuning.colorFills.front(), Vec2{}, kWhite, tuning.sortOrderFillUpDown);
}

}  // namespace

void RegisterTemplates() {
    Templates::Register(kTilePath, BuildTile);
    Templates::Register(kTileFillPath, BuildTileFill);
    Templates::Register(kTileGameOverPath, BuildTile);
}

}  // namespace number_merge
