/*
 * Turns game and button events into panel changes and keeps the star, sound and undo displays in
 * step with the game data. References set up outside this class are tested before use, so a
 * missing element is skipped. The pause and new-target panels share one blocking node. Confirming
 * a new target also hands control back to SpawnController, which then resumes its checks.
 */
#include "games/number_merge/Kvesta/ui_controller.h"

#include <fmt/format.h>

#include "engine/animation/particles.h"
#include "engine/ui/build.h"
#include "games/number_merge/Kvesta/art_controllers.h"
#include "games/number_merge/Kvesta/board_tile_system.h"
#include "games/number_merge/Kvesta/spawn_controller.h"
#include "games/number_merge/Root/services_manager.h"
#include "shell/shell.h"

namespace Kvesta {
namespace {

constexpr float kDimmed = 0.5f;

void Switch(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

void UIController::SetListenEvents(EventController& controller, EventsList& events) {
    controller.ListenEvent(events.GAME_INIT, [this](const EventParam&) {
        HidePause();
        if (m_ArtTest) {
            m_ArtTest->HideGameOver();
            m_ArtTest->HideGetStar();
        }
    });
    controller.ListenEvent(events.UI_RESTART, [this](const EventParam&) {
        // Whatever is open goes, so that no panel of the old game stays over the new one.
        HidePause();
        HideGetTarget();
        if (m_ArtTest) {
            m_ArtTest->StopGetMoreStar();
            m_ArtTest->HideGetStar();
            m_ArtTest->HideGameOver();
        }
    });
    // SpawnController has already added the earned stars when it raises this event, so the
    // refreshed total includes them.
    controller.ListenEvent(events.GAME_OVER, [this](const EventParam&) {
        UpdateStar();
        if (m_ArtTest) m_ArtTest->ShowGameOver();
    });
    controller.ListenEvent(events.GAME_RESTART, [this](const EventParam&) { UpdateUndo(); });
    controller.ListenEvent(events.UI_PAUSE, [this](const EventParam&) { ShowPause(); });
    controller.ListenEvent(events.UI_RESUME, [this](const EventParam&) { HidePause(); });
    controller.ListenEvent(events.UI_SHARE, [](const EventParam&) { shell::MainAll::GoToFacebook(); });
    controller.ListenEvent(events.UI_RATE, [](const EventParam&) { shell::MainAll::Rating(); });
    controller.ListenEvent(events.UI_MORE_STAR_YES, [this](const EventParam&) {
        if (m_ArtTest) {
            m_ArtTest->StopGetMoreStar();
            m_ArtTest->HideGetStar();
        }
        UpdateStar();
    });
    // Declining the offer brings the game-over view back, unlike accepting, which only closes the
    // offer and refreshes the stars.
    controller.ListenEvent(events.UI_MORE_STAR_NO, [this](const EventParam&) {
        if (!m_ArtTest) return;
        m_ArtTest->StopGetMoreStar();
        m_ArtTest->HideGetStar();
        m_ArtTest->ShowGameOver();
    });
    controller.ListenEvent(events.GAME_GET_TARGET, [this](const EventParam& param) {
        // The pointer form of any_cast gives null for another type instead of throwing, so an
        // event without an int is ignored.
        if (const int* target = std::any_cast<int>(&param.p0)) ShowGetTarget(*target);
    });
    controller.ListenEvent(events.UI_NEW_TARGET_OK, [this](const EventParam&) {
        // The panel closes first, since the check that follows can end the game and bring up the
        // game-over view. That check also draws the joins CheckMoveDownEnd left out when the goal
        // was reached.
        HideGetTarget();
        if (auto* spawn = Controllers::Get<SpawnController>()) spawn->CheckGameOverAfterShowGetTarget();
    });
}

void UIController::BehaviourAwake() {
    // Looked up once and optional; the handlers test it before each use.
    m_ArtTest = Controllers::Get<IArtTest>();
    if (m_ArtTest) m_ArtTest->SetCommonUI(m_PlayAreaUI.Get(), m_BoardView.Get(), m_BoardUI.Get(), m_BoardPlay.Get());
    Switch(m_PlayAreaUI, true);
}

void UIController::BehaviourStart() {
    UpdateStar();
    UpdateSound();
    UpdateUndo();
    if (auto* tuning = Controllers::Get<BoardData>(); tuning && m_SkillBreakValue) {
        m_SkillBreakValue->SetNumber(tuning->starSkillBreakRequire);
    }
}

// Sets interaction and look together, so a button that cannot be pressed is also shown at half
// opacity. The group is added on first use if the button has none.
void UIController::SetUsable(ui::Button& button, bool usable) {
    button.SetInteractable(usable);
    button.node().GetOrAdd<ui::Group>().SetAlpha(usable ? 1 : kDimmed);
}

void UIController::UpdateStar() {
    const int stars = Components::GameData.star;
    if (m_TextStar) m_TextStar->SetNumber(stars);
    auto* tuning = Controllers::Get<BoardData>();
    // Holding exactly the required number is enough: with 100 required, 100 enables the button and
    // 99 dims it.
    if (m_BtnSkillBreak && tuning) SetUsable(*m_BtnSkillBreak, stars >= tuning->starSkillBreakRequire);
}

void UIController::UpdateSound() {
    Switch(m_SoundOn, Components::GameData.isSound);
    Switch(m_SoundOff, !Components::GameData.isSound);
}

// Undo needs both a loaded reward video and a stored board state. Both are read at the time of the
// call, so call this again after either changes.
void UIController::UpdateUndo() {
    const bool videoReady = Root::ServicesManager::IsRewardLoaded();
    const bool usable = videoReady && Systems::BoardTile().IsHaveSavedUndo();
    if (m_BtnSkillUndo) SetUsable(*m_BtnSkillUndo, usable);
}

void UIController::UpdateBestNumber() {
    if (m_TextBestNumber) m_TextBestNumber->SetNumber(Components::GameData.bestNumber);
}

void UIController::ShowBlock() {
    Switch(m_Block, true);
}

// No count of open panels is kept: one call clears the block, whichever panel raised it.
void UIController::HideBlock() {
    Switch(m_Block, false);
}

void UIController::ShowPause() {
    ShowBlock();
    Switch(m_Pause, true);
}

void UIController::HidePause() {
    HideBlock();
    Switch(m_Pause, false);
}

void UIController::ShowInGame() {
    Switch(m_BoardPlay, true);
    Switch(m_PlayAreaUI, true);
    Switch(m_InGameUI, true);
}

void UIController::HideInGame() {
    Switch(m_BoardPlay, false);
    Switch(m_PlayAreaUI, false);
    Switch(m_InGameUI, false);
}

// Announces the number reached and the next goal. For a target of 10 the text names 10 as made and
// 11 as the new goal, in line with the step of one in CheckMoveDownEnd.
void UIController::ShowGetTarget(int target) {
    ShowBlock();
    Switch(m_GetTarget, true);
    if (m_TextTarget) m_TextTarget->SetNumber(target);
    if (m_TextNextTarget) {
        m_TextNextTarget->SetText(
            fmt::format("You made {0}\nNow <color=#FCC113>{1}</color> is your new goal!", target, target + 1));
    }
    if (m_CongratParticle) m_CongratParticle->Play();
}

void UIController::HideGetTarget() {
    HideBlock();
    Switch(m_GetTarget, false);
    if (m_CongratParticle) m_CongratParticle->Stop();
}

bool UIController::IsSendFromPauseRestart(const Node* sender) const {
    // Compares identity, not content. The null test keeps a missing sender from matching a restart
    // button that is not set.
    return sender && m_ButtonRestartAtPause == sender;
}

}  // namespace Kvesta
