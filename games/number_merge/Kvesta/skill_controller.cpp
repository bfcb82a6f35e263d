/*
 * Runs the undo and break-one skills, the test mode switches and the advert calls around a
 * restart. Undo writes the saved numbers back onto the standing tiles. Break-one goes in steps:
 * the button switches the state to BREAK_ONE, a tap handed over by PlayController starts the
 * animation, and its end takes the stars, removes the tile and asks SpawnController for a refill.
 * m_IsBreaking spans all of that and is cleared by OnRefillLanded or StopBreak.
 */
#include "games/number_merge/Kvesta/skill_controller.h"

#include "engine/animation/tween.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "games/number_merge/Kvesta/ui_controller.h"
#include "games/number_merge/Root/services_manager.h"
#include "shell/shell.h"

namespace Kvesta {
namespace {

using Kvesta::Component::MergerGameState;

BoardTileSystem& Rules() {
    return Systems::BoardTile();
}

/// The game has only the engine's player, never its editor.
constexpr bool kIsEditor = false;

// Without a spawn controller nothing counts as appearing, so the skills aren't held up.
bool IsAppearing() {
    auto* spawn = Controllers::Get<SpawnController>();
    return spawn && spawn->IsAppearing();
}

}  // namespace

void SkillController::SetListenEvents(EventController& controller, EventsList& events) {
    // With kIsEditor false the button only asks for the video and doesn't undo anything itself.
    // Without an AdsAll instance it does nothing.
    controller.ListenEvent(events.PLAY_UNDO, [](const EventParam&) {
        if (kIsEditor) {
            OnPlayUndo();
        } else if (shell::AdsAll::Instance) {
            shell::AdsAll::Instance->ShowVideo();
        }
    });
    controller.ListenEvent(events.PLAY_BREAK_ONE, [this](const EventParam&) { OnPlayBreakOne(); });
}

void SkillController::OnPlayUndo() {
    auto& game = Components::GameData;
    // The state is checked here, not at the button, because the call can come well after the
    // press, when a move may be under way.
    if (game.state != MergerGameState::PLAY || !Rules().IsHaveSavedUndo() || IsAppearing()) return;
    if (!_current) return;
    const Grid<int> numbers = Rules().LoadFromUndo();
    Rules().RemoveAllTileFill();
    auto& board = Components::GameBoard;
    for (int row = 0; row < board.size; ++row) {
        for (int col = 0; col < board.size; ++col) {
            // Only numbers are restored. A cell without a tile is skipped, and no tile is created
            // for it.
            if (auto* tile = board.tiles(row, col)) Rules().SetTileNumber(*tile, numbers(row, col));
        }
    }
    // The maximum, best number and colours are brought up to date with the restored numbers before
    // the fill is shown again.
    Rules().UpdateMaxNumber();
    Rules().UpdateBestNumber();
    Rules().UpdateAllColorNumber();
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->ShowTileFill();
}

// Works as a toggle. Entering needs enough stars but takes none, so leaving again without breaking
// a tile is free.
void SkillController::OnPlayBreakOne() {
    if (m_IsBreaking || IsAppearing()) return;
    auto& game = Components::GameData;
    if (game.state == MergerGameState::BREAK_ONE) {
        game.state = MergerGameState::PLAY;
        if (auto* spawn = Controllers::Get<SpawnController>()) spawn->ShowTileFill();
    } else if (game.state == MergerGameState::PLAY && game.star >= Rules().Data()->starSkillBreakRequire) {
        game.state = MergerGameState::BREAK_ONE;
        Rules().RemoveAllTileFill();
    }
}

void SkillController::OnPlayBreakOne(Kvesta::Component::Tile& tile) {
    if (m_IsBreaking || IsAppearing()) return;
    auto& game = Components::GameData;
    const BoardData& tuning = *Rules().Data();
    // The stars are checked again at the tap, as they may have changed since the mode was entered.
    // Too few puts the game back into PLAY; exactly the required number is enough.
    if (game.star < tuning.starSkillBreakRequire) {
        game.state = MergerGameState::PLAY;
        if (auto* spawn = Controllers::Get<SpawnController>()) spawn->ShowTileFill();
        return;
    }
    // Set before the animation starts, so that a second tap or a press of the button is refused
    // while the tile shrinks.
    m_IsBreaking = true;
    Node& object = *tile.transform;
    Sequence(*this)
        .Join(Tween::Scale(object, 0, tuning.timeMergeTile))
        .Join(Tween::LocalRotate(object, {0, 0, 360}, tuning.timeMergeTile, Turn::Additive))
        .OnComplete([alive = Ref<SkillController>(this), record = &tile] {
            if (alive) alive->OnBreakAnimated(record);
        });
}

void SkillController::OnBreakAnimated(Kvesta::Component::Tile* tile) {
    auto& game = Components::GameData;
    // Paid only now, so a break stopped during its animation costs nothing. With 5 stars and a
    // price of 3, 2 remain; the floor of 0 covers a count that fell in the meantime.
    game.star = std::max(game.star - Rules().Data()->starSkillBreakRequire, 0);
    Rules().RemoveTile(*tile);
    // Comes after the removal, since the broken tile may have held the highest number.
    // m_IsBreaking stays set, because the refill still has to land.
    Rules().UpdateMaxNumber();
    Rules().UpdateBestNumber();
    Rules().UpdateAllColorNumber();
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->SpawnTileAtEmptyGrids();
    if (auto* ui = Controllers::Get<UIController>()) ui->UpdateStar();
}

void SkillController::StopBreak() {
    // The sequence belongs to this controller, so this stops it before OnBreakAnimated can run. No
    // refill will then land to clear the flag, so it is cleared by hand.
    Tween::KillAll(*this);
    m_IsBreaking = false;
}

void DebugController::SetListenEvents(EventController& controller, EventsList& events) {
    controller.ListenEvent(events.GAME_INIT, [this](const EventParam&) {
        // Applies only while countAppPlay is at most 1; after that the target is left alone even
        // in test mode.
        if (m_IsTestMode && Components::GameData.countAppPlay <= 1) {
            if (auto* tuning = Controllers::Get<BoardData>())
                Components::GameData.targetNumber = tuning->testTargetNumber;
        }
    });
}

void DebugController::BehaviourStart() {
    if (m_TestGameOver) m_TestGameOver->SetActive(m_IsTestMode);
    if (m_TestGetTarget) m_TestGetTarget->SetActive(m_IsTestMode);
    // The log is on in test mode; otherwise the hub decides.
    if (m_IsTestMode) Log::SetEnabled(true);
}

void DebugController::TestGameOver() {
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->GameOver();
}

void DebugController::TestGetTarget() {
    if (auto* spawn = Controllers::Get<SpawnController>()) spawn->GetTargetNumber();
}

void AdsController::SetListenEvents(EventController& controller, EventsList& events) {
    controller.ListenEvent(events.GAME_INIT, [](const EventParam&) {
        if (auto services = Root::ServicesManager::Instance()) services->ShowBannerBot();
    });
    controller.ListenEvent(events.UI_RESTART, [this](const EventParam&) { ShowAdsEndGame(); });
}

// The restart is raised straight after the request, with no wait for an answer, and it also
// happens when there is no AdsAll instance.
void AdsController::ShowAdsEndGame() {
    if (shell::AdsAll::Instance) shell::AdsAll::Instance->ShowInterstitial();
    RestartGame();
}

void AdsController::RestartGame() {
    // Needs the EventsList to be registered with Controllers by this time, as the result is used
    // unchecked.
    Raise(Controllers::Get<EventsList>()->GAME_RESTART);
}

void _EmptyController::SetListenEvents(EventController& controller, EventsList& events) {
    controller.ListenEvent(events.GAME_INIT, [](const EventParam&) {});
}

}  // namespace Kvesta
