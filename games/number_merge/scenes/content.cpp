/*
 * Builds the game's shared assets once, in code: event objects, tile sprites and colours, sound
 * paths and the art test. Scene builders reach them through Content, which fills the single static
 * instance at its first call.
 */
#include <fmt/format.h>

#include "games/number_merge/scenes/scenes.h"
#include "kit/palette.h"

namespace number_merge {
namespace {

constexpr int kLooks = 16;  // tile colours before they repeat

void Fill(Assets& assets) {
    Kvesta::EventsList& list = assets.list;
    // Each field gets an event object of its own. The unique_ptr keeps its address fixed while the
    // container grows, so the raw pointers in the list stay valid.
    for (Kvesta::EventObject** field :
         {&list.NONE, &list.GAME_INIT, &list.GAME_RESTART, &list.GAME_OVER, &list.GAME_GET_TARGET, &list.PLAY_CLICK,
          &list.PLAY_UNDO, &list.PLAY_BREAK_ONE, &list.UI_PAUSE, &list.UI_RESUME, &list.UI_MORE_STAR_YES,
          &list.UI_MORE_STAR_NO, &list.UI_SOUND, &list.UI_RESTART, &list.UI_SHARE, &list.UI_RATE, &list.UI_LEADER_BOARD,
          &list.UI_NEW_TARGET_OK}) {
        *field = assets.events.emplace_back(std::make_unique<Kvesta::EventObject>()).get();
    }

    Kvesta::BoardData& board = assets.board;
    board.kastelTile = {kTilePath};
    board.kastelTileFill = {kTileFillPath};
    board.kastelTileGameOver = {kTileGameOverPath};
    // File numbers start at 1 and list indices at 0: look 1 loads tile_01 into index 0. The lists
    // must stay equally long and in the same order, because one look index is used for both a
    // tile's sprite and its text colour.
    for (int look = 1; look <= kLooks; ++look) {
        const Sprite body = Sprite::Load(fmt::format("number_merge/tiles/tile_{:02}", look));
        board.colorNumbers.push_back(body);
        board.colorFills.push_back(Sprite::Load(fmt::format("number_merge/tiles/join_up_{:02}", look)));
        board.colorFillsV.push_back(Sprite::Load(fmt::format("number_merge/tiles/join_side_{:02}", look)));
    }
    // Ink or paper, whichever reads better on each body.
    static constexpr uint32_t kBodies[kLooks] = {0x7FD8BE, 0xFFD166, 0xFF9F68, 0xFF7A9A, 0x4DA8FF, 0x9D82FF,
                                                 0x2EC4A6, 0xF25F5C, 0x3D5A80, 0xE9A23B, 0x81B29A, 0xC77DFF,
                                                 0xB5179E, 0x5E60CE, 0x3A0CA3, 0x1F2544};
    // Goes through kBodies in look order, so entry 0 is the text colour for tile_01.
    for (uint32_t body : kBodies) board.colorNumbersInside.push_back(kit::TextOn(Color::Hex(body)));

    assets.sounds.button = "number_merge/button";
    assets.sounds.wrong = "number_merge/wrong";
    assets.sounds.merge = "number_merge/merge";
    assets.sounds.skillBreak = "number_merge/skill_break";
    assets.sounds.skillUndo = "number_merge/skill_undo";
    assets.sounds.gameOver = "number_merge/game_over";

    assets.artTest.KeyName = "ArtTest";
    assets.artTest.ListEventsAB = {"ArtOld", "ArtNew"};
    assets.artTest.ListRandomRatio = {1, 1};
    // Points into the same Assets object; a copy of it would still refer to the original's test.
    assets.services.abTestConfigs = {&assets.artTest};
}

}  // namespace

Assets& Content() {
    static Assets assets;
    // The static initialiser makes Fill run exactly once; a second run would append another 16
    // looks to each list. Fill must not call Content itself, as that would re-enter this
    // initialisation.
    static const bool filled = (Fill(assets), true);
    (void)filled;
    return assets;
}

}  // namespace number_merge
