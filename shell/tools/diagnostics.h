#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input.h"
#include "engine/core/node.h"

// Tools for a developer to attach to a scene. The app itself uses none of them.

namespace shell {

/// Measures the frame rate once, then destroys its node.
class FPS : public Component {
public:
    static inline Ref<FPS> Instacne;
    static FPS& CreateFPS();

    float fpsMeasuringDelta = 5;  // seconds
    float m_FPS = 0;              // the result

    FPS& StartFPS();

private:
    void Start() override;
    void Update() override;
    void OnComplete();

    float timePassed = 0;
    int m_FrameCount = 0;
    bool isStart = false;
};

/// Marks a frame-rate label that must not be seen in the running app.
class HUDFps : public Component {
    void Awake() override { node().Destroy(); }
};

/// A marker without behaviour.
class ShowFPS_OnGUI : public Component {};

/// A form for trying out analytics input. It only checks and clears its fields, and sends nothing.
class InfoHold : public Component {
public:
    // Nodes with an input field.
    Ref<Node> SendEventPanelText;
    Ref<Node> ValuePanelName;
    Ref<Node> ValuePanelValue;
    Ref<Node> TransactionProduct;
    Ref<Node> TransactionCurrency;
    Ref<Node> TransactionPrice;
    Ref<Node> TransactionQuantity;

    void SendEvent() { ClearAll(); }
    void SendEventWithValue() { ClearAll(); }
    /// The fields keep their text if the quantity or the price is no number.
    void Transaction();
    void ClearAll();

private:
    void Start() override { Log::Info("Application Started"); }
};

/// Answers a native library that asks for the app's status.
class StatusCollectorImpl {
public:
    using Status = std::map<std::string, std::string>;
    using Collector = std::function<void(Status&)>;

    /// The callback interface that it stands for, from the settings.
    static std::string InterfaceName();

    void SetStatusCollector(Collector collector) { statusCollectorFunList.push_back(std::move(collector)); }
    /// Each collector fills an empty map, which is then copied over `status`.
    void onCollectStatus(Status& status) const;

private:
    std::vector<Collector> statusCollectorFunList;
};

/// A simulated touch. The first one made names the touch value's fields in the log, one line each.
struct TouchCreator {
    int fingerId = 0;
    Vec2 position;
    Vec2 rawPosition;
    Vec2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;

    Touch Create() const;
};

struct InputHelper {
    static inline std::optional<TouchCreator> lastFakeTouch;

    /// A copy of this frame's touches.
    static std::vector<Touch> GetTouches() { return {Input::Touches().begin(), Input::Touches().end()}; }
};

}  // namespace shell
