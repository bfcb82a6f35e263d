/*
 * Decides when to offer the rating prompt and carries out its OK button. Show needs a stored
 * answer of 0, a prompt not yet shown in this run, and a connection. OK thanks the player, stores
 * the answer, then opens the store and closes the prompt.
 */
#include "shell/prompts/my_rate.h"

#include "engine/services/device.h"
#include "engine/services/store.h"
#include "shell/menu/main_all.h"
#include "shell/prompts/my_tip_view.h"

namespace shell {
namespace {

constexpr float kThanksTime = 1;
constexpr float kStoreDelay = 0.5f;

}  // namespace

Ref<MyRate> MyRate::GetInstance() {
    if (!instance) instance = Node::FindComponent<MyRate>();
    return instance;
}

int MyRate::_isRate() {
    return Saved().GetInt(stringratee);
}

void MyRate::SetIsRate(int value) {
    Saved().SetInt(stringratee, value);
}

bool MyRate::_isCanShowRate() const {
    return _isRate() == 0 && !_isRateOnThisSection && Device::IsOnline();
}

void MyRate::Show() {
    if (!_isCanShowRate()) return;
    // Kept in memory alone, so resetting the stored answer does not bring the prompt back within
    // the same run.
    _isRateOnThisSection = true;
    node().SetActive(true);
}

void MyRate::ButtonClickedOK() {
    StartRoutine(ThankAndRate());
}

Routine MyRate::ThankAndRate() {
    MyTipView::ShowTips("Thank for yout Rate on Store!", kThanksTime);
    // Stored before the wait, so the answer is kept even if the routine is cut short.
    SetIsRate(1);
    co_await Seconds(kStoreDelay);
    Rate();
}

void MyRate::Rate() {
    MainAll::Rating2();
    CloseRate();
}

}  // namespace shell
