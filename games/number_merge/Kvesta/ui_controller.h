/*
 * Declares the controller through which other code drives the HUD and its panels. It holds
 * references to scene nodes, texts and buttons, with Show and Hide pairs for the panels and Update
 * calls for the values on display. LocateController registers the object in Controllers under its
 * own type.
 */
#pragma once

#include "games/number_merge/Kvesta/events.h"

class ParticleSystem;
namespace ui {
// The members below name these types through Ref alone, so a source file that uses the widgets
// needs their full headers.
class Text;
class Button;
}  // namespace ui

namespace Kvesta {

class IArtTest;

/// The in-game HUD, the pause panel, the new-goal popup and the blocking panel; the result panels go to the active
/// art variant.
class UIController final : public ControllerBase, public IEventStart, public IEventAwake {
public:
    Ref<ui::Text> m_TextBestNumber;
    Ref<ui::Text> m_TextStar;
    Ref<Node> m_Block;
    Ref<Node> m_Pause;
    Ref<Node> m_BoardView;
    Ref<Node> m_BoardUI;
    Ref<Node> m_BoardPlay;
    Ref<Node> m_PlayAreaUI;
    Ref<Node> m_InGameUI;
    Ref<Node> m_ButtonRestartAtPause;
    Ref<ui::Button> m_BtnSkillBreak;
    Ref<ui::Button> m_BtnSkillUndo;
    Ref<ui::Text> m_SkillBreakValue;
    Ref<Node> m_SoundOn;
    Ref<Node> m_SoundOff;
    Ref<Node> m_GetTarget;
    Ref<ui::Text> m_TextTarget;
    Ref<ui::Text> m_TextNextTarget;
    Ref<ParticleSystem> m_CongratParticle;

    void LocateController() override { Controllers::Add<UIController>(this); }
    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourStart() override;
    void BehaviourAwake() override;

    void UpdateStar();
    void UpdateSound();
    void UpdateUndo();
    void UpdateBestNumber();
    // Does nothing; a call leaves the display as it is.
    void UpdateBestScore() {}
    void ShowBlock();
    void HideBlock();
    void ShowPause();
    void HidePause();
    void ShowInGame();
    void HideInGame();
    void ShowGetTarget(int target);
    void HideGetTarget();
    bool IsSendFromPauseRestart(const Node* sender) const;

    IArtTest* ArtTest() const { return m_ArtTest; }

private:
    static void SetUsable(ui::Button& button, bool usable);

    // Starts as null, and ArtTest() hands it out as it stands, so a caller must allow for null
    // until it has been set.
    IArtTest* m_ArtTest = nullptr;
};

}  // namespace Kvesta
