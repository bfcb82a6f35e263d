#pragma once

#include "games/number_merge/Kvesta/board_tile_system.h"
#include "games/number_merge/Kvesta/events.h"

namespace Kvesta {

/// The two skills: undo, paid by a video, and break-one, paid with stars.
class SkillController final : public ControllerBase, public IEventStart {
public:
    /// The live skill controller; the hub's reward reaches the undo through it.
    static inline Ref<SkillController> _current;

    void LocateController() override { Controllers::Add<SkillController>(this); }
    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourStart() override {}

    /// Restores the board before the last merge, in play only.
    static void OnPlayUndo();
    /// Enters or leaves break-one mode.
    void OnPlayBreakOne();
    /// Breaks the tapped tile.
    void OnPlayBreakOne(Kvesta::Component::Tile& tile);

    /// From the breaking tap to the last landing of its refill.
    bool IsBreakRunning() const { return m_IsBreaking; }
    void OnRefillLanded() { m_IsBreaking = false; }
    /// A restart: the break stops where it is and costs nothing.
    void StopBreak();

private:
    void Awake() override { _current = this; }
    void OnBreakAnimated(Kvesta::Component::Tile* tile);

    bool m_IsBreaking = false;
};

/// Switches the test mode.
class DebugController final : public ControllerBase, public IEventStart {
public:
    bool m_IsTestMode = false;
    Ref<Node> m_TestGameOver;
    Ref<Node> m_TestGetTarget;

    void LocateController() override { Controllers::Add<DebugController>(this); }
    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourStart() override;

    // What the two test buttons do.
    void TestGameOver();
    void TestGetTarget();
};

/// Asks the hub for an interstitial before a restart.
class AdsController final : public ControllerBase, public IEventStart {
public:
    void LocateController() override { Controllers::Add<AdsController>(this); }
    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourStart() override {}

    void ShowAdsEndGame();
    void RestartGame();
};

/// A template for a new controller.
class _EmptyController final : public ControllerBase, public IEventStart {
public:
    void LocateController() override { Controllers::Add<_EmptyController>(this); }
    void SetListenEvents(EventController& controller, EventsList& events) override;
    void BehaviourStart() override {}
};

}  // namespace Kvesta
