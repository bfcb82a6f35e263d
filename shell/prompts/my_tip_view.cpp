/*
 * Shows a text on the shared toast and hides it after a delay. ShowTips activates the node before
 * starting the timer, and drops the text if no toast exists.
 */
#include "shell/prompts/my_tip_view.h"

#include "engine/ui/graphic.h"

namespace shell {

void MyTipView::ShowTips(const std::string& text, float seconds) {
    if (!instance) return;
    instance->node().SetActive(true);
    instance->Show(text, seconds);
}

void MyTipView::Show(const std::string& text, float seconds) {
    node().MoveToFront();
    lblText->SetText(text);
    StartRoutine(CloseAfter(seconds));
}

Routine MyTipView::CloseAfter(float seconds) {
    co_await Seconds(seconds);
    node().SetActive(false);
}

}  // namespace shell
