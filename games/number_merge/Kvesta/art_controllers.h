#pragma once

#include "engine/animation/tween.h"
#include "games/number_merge/Kvesta/events.h"

namespace ui {
class Text;
class Image;
}  // namespace ui
namespace Root {
class ABTestConfig;
}

namespace Kvesta {

class UIController;

/// The result panels of one art variant.
class IArtTest {
public:
    virtual ~IArtTest() = default;
    virtual void SetCommonUI(Node* playArea, Node* boardView, Node* boardUI, Node* boardPlay) = 0;
    virtual void ShowGameOver() = 0;
    virtual void HideGameOver() = 0;
    virtual void ShowGetStar() = 0;
    virtual void HideGetStar() = 0;
    virtual void StopGetMoreStar() = 0;
};

/// What both variants share: the countdown of the get-more-stars panel and the common hiding.
class ArtControllerBase : public ControllerBase, public IEventAwake, public IArtTest {
public:
    Ref<Node> m_GameOver;
    Ref<Node> m_GetMoreStar;
    Ref<ui::Image> m_CountDown;
    RoutineHandle m_MoreStarCountDown;
    Ref<Node> m_PlayArea;
    Ref<Node> m_BoardView;
    Ref<Node> m_BoardUI;
    Ref<Node> m_BoardPlay;
    Ref<UIController> m_UIController;

    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourAwake() override;
    void SetCommonUI(Node* playArea, Node* boardView, Node* boardUI, Node* boardPlay) override;
    void HideGameOver() override;
    void StopGetMoreStar() override;

protected:
    /// Fills the bar down over the countdown's seconds, then closes the panel as a "no".
    Routine CountDown();
};

class ArtNewController final : public ArtControllerBase {
public:
    Ref<ui::Text> m_Score;
    Ref<ui::Text> m_Best;
    Ref<Node> m_NormalLabel;
    Ref<Node> m_BestLabel;
    Ref<Node> m_ButtonRestartGameOver;
    Ref<ui::Text> m_TextGetStar;
    Ref<Node> m_StarTrans;
    Tween m_StarTween;

    void LocateController() override;
    void ShowGameOver() override;
    void ShowGetStar() override;
    void HideGetStar() override;
};

class ArtOldController final : public ArtControllerBase {
public:
    Ref<Node> m_NormalGameOver;
    Ref<Node> m_NewBestGameOver;
    Ref<Node> m_ButtonRestartAtGameOver;
    Ref<ui::Text> m_TextNumberGameOver;
    Ref<ui::Text> m_TextGetStar;

    void LocateController() override;
    void ShowGameOver() override;
    void ShowGetStar() override;
    void HideGetStar() override;
};

/// The start scene's one job: draw the art test's value, then load the game after half a second.
class ChooseSceneLoad final : public ::Component {
public:
    Ref<Root::ABTestConfig> m_TestArtConfig;
    int m_SceneOldArtId = 0;
    int m_SceneNewArtId = 1;

private:
    void Start() override;
    Routine LoadGame();
};

}  // namespace Kvesta
