#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "framework/VornButton/button.h"

// Looks and listeners of the logical button.
namespace VornButton {

/// Shows a button's state; a positive `downDelay` holds the down look back for a while.
class ButtonRenderer : public Component {
public:
    Ref<Button> button;
    float downDelay = 0;

    bool WaitingForDown() const { return waitForDown; }
    /// For a renderer made and wired in code.
    void AfterRuntimeCreation() { Initialize(); }

protected:
    virtual void SetUp() = 0;
    virtual void SetDown() = 0;
    virtual void OnEnableHook() {}
    virtual void OnDisableHook() {}
    virtual void OnUpdateHook() {}
    virtual void Initialize();
    void Terminate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnUp();
    void OnDown();
    void StartWait();

    bool waitForDown = false;
    float waitTimeRemainingBeforeDown = 0;
};

class ButtonRenderer_CorvelActivation : public ButtonRenderer {
public:
    std::vector<Ref<Node>> activateOnUp;
    std::vector<Ref<Node>> activateOnDown;

protected:
    void SetUp() override;
    void SetDown() override;
};

class ButtonRenderer_Material : public ButtonRenderer {
public:
    Ref<Renderer> buttonRenderer;
    std::shared_ptr<Material> up;
    std::shared_ptr<Material> down;

protected:
    void SetUp() override {
        if (buttonRenderer) buttonRenderer->SetMaterial(up);
    }
    void SetDown() override {
        if (buttonRenderer) buttonRenderer->SetMaterial(down);
    }
};

/// A colour for each state, on a renderer's material, a sprite or a 3D text.
template <class Target>
class ButtonRenderer_ColorOf : public ButtonRenderer {
public:
    Ref<Target> spriteRenderer;
    Color colorUp = kWhite;
    Color colorDown = kBlack;
    bool dontControlAlpha = false;

protected:
    void Initialize() override {
        if (!spriteRenderer) spriteRenderer = node().template Get<Target>();
        ButtonRenderer::Initialize();
    }
    void SetUp() override { Paint(colorUp); }
    void SetDown() override { Paint(colorDown); }

private:
    void Paint(Color color) {
        if (!spriteRenderer) return;
        if (dontControlAlpha) color.a = spriteRenderer->Tint().a;
        spriteRenderer->SetTint(color);
    }
};

class ButtonRenderer_MaterialColor : public ButtonRenderer {
public:
    Ref<Renderer> spriteRenderer;
    Color colorUp = kWhite;
    Color colorDown = kBlack;
    bool dontControlAlpha = false;

protected:
    void SetUp() override { Paint(colorUp); }
    void SetDown() override { Paint(colorDown); }

private:
    void Paint(Color color);
};

using ButtonRenderer_SpriteColor = ButtonRenderer_ColorOf<SpriteRenderer>;
using ButtonRenderer_TextColor = ButtonRenderer_ColorOf<WorldText>;

class ButtonRenderer_SpriteTexture : public ButtonRenderer {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Sprite spriteUp;
    Sprite spriteDown;

protected:
    void Initialize() override;
    void SetUp() override {
        if (spriteRenderer) spriteRenderer->sprite = spriteUp;
    }
    void SetDown() override {
        if (spriteRenderer) spriteRenderer->sprite = spriteDown;
    }
};

class ButtonRenderer_Texture : public ButtonRenderer {
public:
    Ref<Renderer> spriteRenderer;
    std::shared_ptr<Texture> spriteUp;
    std::shared_ptr<Texture> spriteDown;

protected:
    void SetUp() override { Show(spriteUp); }
    void SetDown() override { Show(spriteDown); }

private:
    void Show(const std::shared_ptr<Texture>& texture);
};

class ButtonRenderer_Template : public ButtonRenderer {
protected:
    void SetUp() override {}
    void SetDown() override {}
};

/// Presses one button while any of several are pressed.
class ButtonHubController : public Component {
public:
    Ref<Button> controlledButton;
    std::vector<Ref<Button>> inputButtons;

private:
    void Awake() override;
    void OnDestroy() override;
    bool Deactivated() const;
    void Refresh(bool canceled);
};

/// Forwards one event of a button to handlers bound in the scene.
template <Event<> Button::*Which>
class ButtonActionTrigger : public Component {
public:
    Ref<Button> button;
    Event<> onEvent;

private:
    void Awake() override {
        if (button) ((*button).*Which).Subscribe(*this, [this] { onEvent.Raise(); });
    }
    void OnDestroy() override {
        if (button) ((*button).*Which).Unsubscribe(*this);
    }
};

using ButtonActionTrigger_OnClick = ButtonActionTrigger<&Button::onClick>;
using ButtonActionTrigger_OnDown = ButtonActionTrigger<&Button::onDown>;
using ButtonActionTrigger_OnHold = ButtonActionTrigger<&Button::onHold>;
using ButtonActionTrigger_OnUp = ButtonActionTrigger<&Button::onUp>;

/// Mirrors a logical button onto a UI button, by synthetic pointer events.
class ControlUIButtonWithVornButton : public Component {
public:
    Ref<Button> button;
    Ref<ui::Button> uiButton;
    ui::Pointer eventData;

private:
    void Awake() override;
    void OnDestroy() override;
};

/// Keeps a UI button's animator in its disabled state while the button is not interactable.
class EnforceDeactivateStateWhenButtonNotInteractable : public Component {
public:
    Ref<ui::Button> uiButton;
    Ref<Animator> animator;
    std::string normalTrigger = "Normal";
    std::string disabledTrigger = "Disabled";

private:
    void LateUpdate() override;
};

/// Logs each click of the button on its node.
class vornButton_Debug_OnClick : public Component {
public:
    Ref<Button> button;

private:
    void Awake() override;
};

}  // namespace VornButton
