/*
 * Turns what fingers do to a control into one of three states, and shows it by scale and colour.
 * The pointer handlers update `press` and then call ShowState, which touches the node and graphics
 * when the state has changed. Clicks take another path: Button and Toggle ask CanInteract, then
 * run the action or flip.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace ui {

void Control::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

// A group on the control's own node counts too, and a disabled group is passed over.
bool Control::CanInteract() const {
    if (!interactable || !IsRunning()) return false;
    for (const Node* above = &node(); above; above = above->Parent()) {
        const Group* group = above->Get<Group>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

void Control::SetDisabledColor(Graphic& graphic, Color color) {
    disabledColors.emplace_back(graphic, color);
    // ShowState would return early, as the state has not changed, and a control already disabled
    // must take the colour now.
    ShowColors();
}

// A button must not shrink away from a finger at its edge.
Rect Control::Area() const {
    // With pressedScale 0.9, an edge at 90 is reported at 100, which the shrunk node brings back
    // to 90.
    const Rect area = Target::Area();
    return restingScale ? Rect{area.min / pressedScale, area.max / pressedScale} : area;
}

void Control::OnPointerDown(const Pointer& pointer) {
    if (!CanInteract()) return;
    *press = {pointer.finger};
    ShowState();
}

void Control::OnPointerUp(const Pointer& pointer) {
    // A later finger takes the press over, and lifting the earlier one then leaves it alone.
    if (press->finger == pointer.finger) *press = {};
    ShowState();
}

void Control::OnPointerEnter(const Pointer& pointer) {
    if (press->finger == pointer.finger) press->outside = false;
    ShowState();
}

void Control::OnPointerExit(const Pointer& pointer) {
    if (press->finger == pointer.finger) press->outside = true;
    ShowState();
}

void Control::OnDisable() {
    *press = {};
    ShowState();
}

void Control::ShowState() {
    // Reads the control's own switch, so a group above that blocks input does not bring up the
    // disabled colours.
    const State now = !interactable                      ? State::Disabled
                      : press->finger && !press->outside ? State::Pressed
                                                         : State::Normal;
    // A second ShowScale during one press would take the shrunk scale for the resting one.
    if (std::exchange(state, now) == now) return;
    ShowScale(now == State::Pressed);
    ShowColors();
}

void Control::ShowScale(bool pressed) {
    if (pressed && pressedScale != 1) {
        restingScale = node().LocalScale();
        node().SetLocalScale(*restingScale * pressedScale);
    } else if (const auto resting = std::exchange(restingScale, std::nullopt)) {
        // A scale that the game has set since the press stands.
        if (node().LocalScale() == *resting * pressedScale) node().SetLocalScale(*resting);
    }
}

void Control::ShowColors() {
    if (face) face->SetShade(state == State::Pressed ? pressedShade : kWhite);
    for (const auto& [graphic, color] : disabledColors) {
        if (graphic) graphic->SetStandInColor(state == State::Disabled ? std::optional(color) : std::nullopt);
    }
}

Button& Button::OnClick(std::string name, std::function<void()> function) {
    node().SetName(std::move(name));
    action = std::move(function);
    return *this;
}

void Button::OnPointerClick(const Pointer&) {
    if (!CanInteract()) return;
    // The action may replace itself.
    if (const auto call = action) call();
    onClick.Raise();
}

Toggle& Toggle::SetOn(bool value) {
    // Listeners find `on` and both nodes already switched.
    if (on != value) SetOnSilently(value).onChanged.Raise(value);
    return *this;
}

Toggle& Toggle::SetOnSilently(bool value) {
    on = value;
    if (whenOn) whenOn->SetActive(on);
    if (whenOff) whenOff->SetActive(!on);
    return *this;
}

void Toggle::OnPointerClick(const Pointer&) {
    if (CanInteract()) SetOn(!on);
}

}  // namespace ui
