/*
 * Turns the events of logical buttons into visible state and into input for other buttons. A
 * renderer reads its button's state when it is enabled, then follows the down and up events,
 * optionally waiting out a delay before the down look; subclasses supply the two looks. The hub
 * merges several input buttons into one controlled button, and the UI bridge replays button events
 * as pointer events. Subscriptions are keyed by the subscribing component, so the same object that
 * subscribes must unsubscribe.
 */
#include "framework/VornButton/button_renderers.h"

#include "engine/render/texture.h"

namespace VornButton {

// Applies the current state at once, since events raised before the subscription were missed. A
// disabled button leaves the look as it is. `button` must be set: OnEnable checks it,
// AfterRuntimeCreation does not.
void ButtonRenderer::Initialize() {
    if (button->Enabled()) {
        if (button->Pressed()) {
            if (downDelay > 0) {
                StartWait();
            } else {
                waitForDown = false;
                SetDown();
            }
        } else {
            waitForDown = false;
            SetUp();
        }
    }
    // Subscribing afresh each time keeps one reaction per event however often it is enabled.
    button->onUp.Unsubscribe(*this);
    button->onDown.Unsubscribe(*this);
    button->onUp.Subscribe(*this, [this] { OnUp(); });
    button->onDown.Subscribe(*this, [this] { OnDown(); });
}

void ButtonRenderer::Terminate() {
    if (!button) return;
    button->onUp.Unsubscribe(*this);
    button->onDown.Unsubscribe(*this);
}

void ButtonRenderer::OnEnable() {
    if (button) Initialize();
    OnEnableHook();
}

void ButtonRenderer::OnDisable() {
    Terminate();
    OnDisableHook();
}

void ButtonRenderer::StartWait() {
    waitForDown = true;
    waitTimeRemainingBeforeDown = downDelay;
}

void ButtonRenderer::OnDown() {
    if (downDelay > 0) {
        StartWait();
        return;
    }
    waitForDown = false;
    SetDown();
}

void ButtonRenderer::OnUp() {
    waitForDown = false;
    SetUp();
}

// The wait is counted down in frame time and ends on the first update that reaches zero or less.
// With a `downDelay` of 0.1 and frames of 0.04, the remainder goes 0.06, 0.02, -0.02, so SetDown
// runs on the third update. An up event before that clears the flag and the down look is skipped.
void ButtonRenderer::Update() {
    OnUpdateHook();
    if (!waitForDown) return;
    waitTimeRemainingBeforeDown -= Time::Delta();
    if (waitTimeRemainingBeforeDown > 0) return;
    waitForDown = false;
    SetDown();
}

// Deactivation comes first in both methods, so a node present in both lists ends up active.
void ButtonRenderer_CorvelActivation::SetUp() {
    for (const auto& node : activateOnDown) {
        if (node) node->SetActive(false);
    }
    for (const auto& node : activateOnUp) {
        if (node) node->SetActive(true);
    }
}

void ButtonRenderer_CorvelActivation::SetDown() {
    for (const auto& node : activateOnUp) {
        if (node) node->SetActive(false);
    }
    for (const auto& node : activateOnDown) {
        if (node) node->SetActive(true);
    }
}

void ButtonRenderer_MaterialColor::Paint(Color color) {
    if (!spriteRenderer) return;
    Material& material = spriteRenderer->OwnMaterial();
    // The alpha already on the material wins over the configured one: at 0.4 it stays 0.4 in both
    // states.
    if (dontControlAlpha) color.a = material.color.a;
    material.color = color;
}

void ButtonRenderer_SpriteTexture::Initialize() {
    // The renderer has to be found before the base call, which may apply a look immediately; SetUp
    // and SetDown do nothing while it is null.
    if (!spriteRenderer) spriteRenderer = node().Get<SpriteRenderer>();
    ButtonRenderer::Initialize();
}

void ButtonRenderer_Texture::Show(const std::shared_ptr<Texture>& texture) {
    if (spriteRenderer) spriteRenderer->OwnMaterial().texture = texture;
}

// ButtonHubController

void ButtonHubController::Awake() {
    // Input changes are ignored while the hub is deactivated, so the state is compared afresh when
    // the controlled button is enabled.
    if (controlledButton) controlledButton->onEnable.Subscribe(*this, [this] { Refresh(false); });
    Refresh(false);
    for (const auto& input : inputButtons) {
        if (!input) continue;
        input->onStateChange.Subscribe(*this, [this](Button&, bool canceled) {
            if (!Deactivated()) Refresh(canceled);
        });
    }
}

void ButtonHubController::OnDestroy() {
    if (controlledButton) controlledButton->onEnable.Unsubscribe(*this);
    for (const auto& input : inputButtons) {
        if (input) input->onStateChange.Unsubscribe(*this);
    }
}

bool ButtonHubController::Deactivated() const {
    const bool controlledLive =
        controlledButton && controlledButton->Enabled() && controlledButton->node().ActiveInTree();
    return !(controlledLive && Enabled() && node().ActiveInTree());
}

// Acts only when the controlled button disagrees with the inputs. With two inputs pressed, letting
// go of one changes nothing; the last to let go decides between a cancel and a release.
void ButtonHubController::Refresh(bool canceled) {
    if (!controlledButton) return;
    const bool any = std::ranges::any_of(inputButtons, [](const auto& input) { return input && input->Pressed(); });
    if (controlledButton->Pressed() && !any) {
        if (canceled) {
            controlledButton->Cancel();
        } else {
            controlledButton->Release();
        }
    } else if (!controlledButton->Pressed() && any) {
        controlledButton->Press();
    }
}

// ControlUIButtonWithVornButton

void ControlUIButtonWithVornButton::Awake() {
    if (!button) return;
    button->onDown.Subscribe(*this, [this] {
        if (!uiButton) return;
        uiButton->OnPointerEnter(eventData);
        uiButton->OnPointerDown(eventData);
    });
    button->onUp.Subscribe(*this, [this] {
        if (uiButton) uiButton->OnPointerUp(eventData);
    });
    button->onClick.Subscribe(*this, [this] {
        if (uiButton) uiButton->OnPointerClick(eventData);
    });
}

void ControlUIButtonWithVornButton::OnDestroy() {
    if (!button) return;
    button->onDown.Unsubscribe(*this);
    button->onUp.Unsubscribe(*this);
    button->onClick.Unsubscribe(*this);
}

void EnforceDeactivateStateWhenButtonNotInteractable::LateUpdate() {
    if (!uiButton || !animator || !animator->IsInitialized()) return;
    if (uiButton->Interactable()) {
        if (animator->StateName() != normalTrigger) animator->Advance(0);
        return;
    }
    if (animator->StateName() == disabledTrigger) return;
    // The state must bear the same name as its trigger, because the check above compares them to
    // avoid setting the trigger again each frame. The zero-length advance lets the animator react
    // without moving time on.
    animator->SetTrigger(disabledTrigger);
    animator->Advance(0);
}

void vornButton_Debug_OnClick::Awake() {
    button = node().Get<Button>();
    if (button)
        button->onClick.Subscribe(*this, [this] { Log::Info("On Click : " + node().Name() + " " + TypeName()); });
}

}  // namespace VornButton
