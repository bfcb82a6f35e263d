/*
 * Holds small developer tools that work independently: a one-time frame-rate measurement, a form
 * check, a status gatherer and a maker of simulated touches. A measurement begins with StartFPS
 * and ends by destroying its own node.
 */
#include "shell/tools/diagnostics.h"

#include "engine/core/strings.h"
#include "engine/services/settings.h"
#include "engine/ui/input_field.h"

namespace shell {

FPS& FPS::CreateFPS() {
    return Node::Create("FPS").Add<FPS>();
}

void FPS::Start() {
    // A later counter removes itself while the first is there.
    if (Instacne) return node().Destroy();
    Instacne = this;
    node().KeepAcrossScenes();
}

FPS& FPS::StartFPS() {
    timePassed = 0;
    m_FrameCount = 0;
    isStart = true;
    return *this;
}

void FPS::Update() {
    // Frames without elapsed time, as in a pause, do not count.
    if (!isStart || Time::Delta() == 0) return;
    ++m_FrameCount;
    timePassed += Time::Delta();
    // The window closes on the first frame past the limit: 301 frames in 5.02 seconds give about
    // 59.96.
    if (timePassed <= fpsMeasuringDelta) return;
    m_FPS = static_cast<float>(m_FrameCount) / timePassed;
    timePassed = 0;
    m_FrameCount = 0;
    OnComplete();
}

void FPS::OnComplete() {
    isStart = false;
    node().Destroy();
}

void InfoHold::Transaction() {
    const bool areNumbers = ParseInt(TransactionQuantity->Need<ui::InputField>().Text()) &&
                            ParseDouble(TransactionPrice->Need<ui::InputField>().Text());
    if (!areNumbers) return Log::Error("The quantity and the price must be numbers");
    ClearAll();
}

void InfoHold::ClearAll() {
    for (const Ref<Node>& field : {SendEventPanelText, ValuePanelName, ValuePanelValue, TransactionProduct,
                                   TransactionCurrency, TransactionPrice, TransactionQuantity}) {
        field->Need<ui::InputField>().SetText("");
    }
}

std::string StatusCollectorImpl::InterfaceName() {
    return Settings::GetString("status_collector.interface");
}

void StatusCollectorImpl::onCollectStatus(Status& status) const {
#ifndef NDEBUG
    Log::Info("onCollectStatus");
#endif
    for (const Collector& collector : statusCollectorFunList) {
        // A fresh map keeps collectors from seeing each other's entries; for a shared key the
        // later one wins.
        Status collected;
        collector(collected);
        for (const auto& [key, value] : collected) status[key] = value;
    }
}

Touch TouchCreator::Create() const {
    // A local static is initialised on the first call only, which is what limits the logging.
    static const bool named = [] {
        for (const char* field : {"finger", "phase", "position", "delta", "rawPosition", "deltaTime", "tapCount"})
            Log::Info(fmt::format("name: {}", field));
        return true;
    }();
    (void)named;
    // The values are matched by position, so keep them in the touch's own field order.
    return {fingerId, phase, position, deltaPosition, rawPosition, deltaTime, tapCount};
}

}  // namespace shell
